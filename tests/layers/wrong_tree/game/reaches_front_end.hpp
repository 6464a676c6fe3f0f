// reaches_front_end.hpp: a shared-flow header of another extension that reaches into a front end.
#pragma once
#include "windows/main_window.h"
