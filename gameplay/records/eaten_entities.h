#pragma once
// Temporary stand-in for the record of what each player has eaten; saves nothing.
class EatenEntities {
public:
    void save() {}
};
