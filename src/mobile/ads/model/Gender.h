#pragma once

/// The answers of the gender question.
class Gender {
public:
    static constexpr int MALE = 0;
    static constexpr int FEMALE = 1;
};
