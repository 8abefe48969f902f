// The feed's tests fetch from the loopback server too, with the same permission.
#include "tests/online/web/loopback_permit.cpp"
