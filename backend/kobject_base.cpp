/*
 * Defines the virtual destructor out of line, once for all users.
 */
#include "backend/kobject_base.h"

KObjectBase::~KObjectBase() = default;
