#pragma once

// The banner handle lives with the other ad handles.
#include "mobile/ads/ane/RuderAri.h"
