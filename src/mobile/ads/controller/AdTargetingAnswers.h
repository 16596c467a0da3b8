#pragma once

#include <memory>

#include "platform/codec/AmfValue.h"

namespace testsupport {
struct AdAnswers;
}

/// The player's answers for the ads' targeting (age range and gender, -1 while unanswered) and
/// the fat-finger countdown left when the app went away, kept in "adconf.bin". The age and
/// gender questions write it, the end-of-match popup reads it to decide which question comes,
/// and the placement controller reads and writes the countdown. One bean, wired into each.
class AdTargetingAnswers {
public:
    /// The instance the container wires; it lives for the whole process, as the file does.
    static const std::shared_ptr<AdTargetingAnswers>& instance();

    bool isAgeAvailable();
    bool isGenderAvailable();
    /// Stores the answer and passes it on to the ad extension.
    void setAge(int ageRange);
    void setGender(int gender);

    /// The record in memory; null before it was read or made.
    const amf::ObjectPtr& record() const { return info_; }
    /// Reads the record from the file; a missing file leaves the record in memory as it was.
    void read();
    void write();
    /// Makes the record with both questions unanswered when there is none yet, and writes it.
    void ensure();

private:
    friend struct testsupport::AdAnswers;
    amf::ObjectPtr info_;
    /// "adconf.bin" exists but could not be read: it is neither read again nor written.
    bool fileUnreadable_ = false;
};
