#pragma once

/// The chosen match; both -1 until a screen sets them.
class MatchConfig {
public:
    int difficulty = -1;
    int level = -1;
};
