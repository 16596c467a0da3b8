#include "AndroidRootMain.h"

AndroidRootMain::AndroidRootMain() = default;
