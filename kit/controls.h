// Every control, menu, list and table of the kit, one header per family.
// Places are in character cells inside the parent's client area; a width or
// height of 0 is worked out from the text.
#pragma once

#include "kit/buttons.h"
#include "kit/containers.h"
#include "kit/decorations.h"
#include "kit/fields.h"
#include "kit/lists.h"
#include "kit/menus.h"
#include "kit/table.h"
#include "kit/window.h"
