// parent_folder.cpp: a records file that names a header by its parent folder.
#include "../x.h"
