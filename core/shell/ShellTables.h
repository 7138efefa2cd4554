// The main window's side-menu entries and tab rows as data: which availability
// flag offers each, in the order the window stacks and lines them up. The
// tables live with the per-model layout that reads them.
#pragma once

#include "mainform/FunctionMenuLayout.h"
