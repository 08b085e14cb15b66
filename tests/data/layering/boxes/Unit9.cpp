// A box window with the edges it may have: the frame, the core and the port tool.
#include "boxes/Unit9.h"
#include "frame/box_frame.h"
#include "core/shared_records.h"
#include "construction/Unit10.h"
