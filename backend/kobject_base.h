#pragma once
// The common base of the engine's objects: they are deleted through base pointers.

class KObjectBase {
public:
    virtual ~KObjectBase();
};
