// What the user types of model family 60 share with those of family 41
// (UserTypeFamily41.cpp): the block's first ten lines and two option lists.
#pragma once

#include "listup/setup/SetupOptionLists.h"
#include "listup/setup/UserTypeLineWriter.h"

#include <span>

// Name, print mode with effect, the paper-feed adjustment and the vacuum fan.
std::span<const TUserTypeLine> Family41LeadLines();

extern const TOptionList RigidRollNames;  // "Rigid", "Roll"
extern const TOptionList ShowEdgesNames;  // "Off", "Step", "Auto"
