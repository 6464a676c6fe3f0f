// macro_include.cpp: an engine file that names its header through a macro.
#define VIEW_HEADER "presentation/board_view.h"
#include VIEW_HEADER
