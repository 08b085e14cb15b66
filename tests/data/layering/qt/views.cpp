// The binding itself may not include the shell.
#include <QWidget>
#include "qt/views.h"
#include "shell/program.h"
