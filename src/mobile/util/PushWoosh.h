#pragma once

/// Push registration. The desktop has no push service; init only counts its calls.
class PushWoosh {
public:
    static void init() { ++initCalls; }
    static inline int initCalls = 0;
};
