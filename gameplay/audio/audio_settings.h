#pragma once
// The two volumes the audio takes from the settings, each kept to 0..1 whatever the
// settings file held. The one place where the audio reads the settings.

double musicVolumeSetting();
double effectVolumeSetting();
