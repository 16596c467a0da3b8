#pragma once

/// The answers of the gender question.
struct Gender {
    static constexpr int MALE = 0;
    static constexpr int FEMALE = 1;
};
