// The option lists of the menu-setup list of model family 30 (ListUpMenuFamily30,
// declared with the other builders in SetupBuilders.h) that no other list shows.
#pragma once

#include "listup/setup/SetupOptionLists.h"

// The ink set before firmware 1.05: "8color", "6color", "4colorHead1", "4colorHead2", "".
extern const TOptionList EarlyInkSetNames;
// The ink set from firmware 1.05: "8color", "6color", "4colorSingle", "Dummy", "4colorDouble".
extern const TOptionList InkSetNames;
