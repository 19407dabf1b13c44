#include "families.h"
