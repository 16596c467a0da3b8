#pragma once

/// The answers of the age question: each value stands for its range.
class AgeRange {
public:
    static constexpr int RANGE_UNTIL_17 = 17;
    static constexpr int RANGE_18_24 = 22;
    static constexpr int RANGE_25_34 = 31;
    static constexpr int RANGE_35_44 = 41;
    static constexpr int RANGE_45_54 = 51;
    static constexpr int RANGE_55_64 = 61;
    static constexpr int RANGE_65_MORE = 65;
};
