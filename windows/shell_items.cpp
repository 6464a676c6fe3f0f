// shell_items.cpp: storage for the shell items.
#include "windows/shell_items.h"

ShellItems shellItems;
