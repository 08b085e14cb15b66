// A platform file that includes the shell.
#include "platform/controls.h"
#include "shell/program.h"
