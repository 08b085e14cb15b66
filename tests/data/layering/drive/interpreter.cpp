// The driver interpreter may include the shell but not the Qt binding.
#include "drive/interpreter.h"
#include "shell/program.h"
#include "qt/binding.h"
