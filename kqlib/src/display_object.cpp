#include "kqlib.h"
