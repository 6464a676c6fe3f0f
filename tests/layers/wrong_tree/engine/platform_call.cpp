// platform_call.cpp: an engine file that includes a platform header.
#include <cstdint>
#include <windows.h>
