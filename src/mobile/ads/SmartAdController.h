#pragma once

// The placement controller lives in controller/.
#include "mobile/ads/controller/SmartAdController.h"
