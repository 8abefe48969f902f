#pragma once
// Temporary stand-in for the image map registry; replaced by the registry that
// reads "imagemaps.xml".
#include "framework/singleton.h"

class ImageMaps : public Singleton<ImageMaps> {};
