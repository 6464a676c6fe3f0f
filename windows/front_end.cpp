// front_end.cpp: the Windows front end's record.
#include "windows/front_end.h"

// Aggregate initialisation, so the record is in place before any code runs (no constructor at start).
FrontEnd frontEnd{};
