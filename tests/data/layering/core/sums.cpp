// A core file that includes a box window and a Qt header.
#include "core/sums.h"
#include "platform/form.h"
#include "boxes/Unit8.h"
#include <QWidget>
