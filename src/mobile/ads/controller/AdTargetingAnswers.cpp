/*
 * Keeps the ad targeting answers as one AMF record, compressed in a file, with a copy in memory.
 * The question and setter methods first call read() so that they work on the file's latest state,
 * then make the record if there is none, and write after a change. Setters finally pass the value
 * to RuderAri. Once the file proves unreadable, reading and writing stop and the memory copy alone
 * serves.
 */
#include "mobile/ads/controller/AdTargetingAnswers.h"

#include <cmath>
#include <exception>

#include "mobile/ads/ane/RuderAri.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/util/Logger.h"
#include "platform/codec/AmfReader.h"
#include "platform/codec/AmfWriter.h"
#include "platform/codec/Deflate.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/StoredNumber.h"

const std::shared_ptr<AdTargetingAnswers>& AdTargetingAnswers::instance() {
    static const auto answers = std::make_shared<AdTargetingAnswers>();
    return answers;
}

void AdTargetingAnswers::read() {
    // A file that could not be read is left alone for the rest of the run; the answers live in
    // memory meanwhile.
    if (fileUnreadable_) return;
    auto& storage = runtime::Storage::instance();
    runtime::ReadResult file = storage.load(SmartAdController::FILE_NAME);
    if (file.status == runtime::ReadStatus::Missing) return;
    if (file.status == runtime::ReadStatus::Unreadable) {
        fileUnreadable_ = true;
        Logger::d(SmartAdController::TAG,
                  "adconf.bin cannot be read (" + file.error +
                      "); the answers are kept in memory and the file is left untouched");
        return;
    }
    // An empty file counts like a missing one: the record in memory stays.
    if (file.ok() && file.bytes.empty()) return;
    try {
        // Thrown so that this case takes the same path as damaged data: the record is dropped and
        // the next ensure() writes a new one.
        if (!file.ok()) throw codec::CodecError("the file is too large: " + file.error);
        const auto raw = codec::inflateRaw(file.bytes);
        amf::Value value = amf::decode(raw);
        if (value.type() == amf::Value::Type::Object) {
            info_ = value.asObject();
            return;
        }
        Logger::d(SmartAdController::TAG, "adconf.bin holds no record; starting anew");
    } catch (const std::exception& e) {
        // A damaged file is treated as missing: the defaults are written over it.
        Logger::d(SmartAdController::TAG,
                  std::string("adconf.bin unreadable (") + e.what() + "); starting anew");
    }
    info_.reset();
}

void AdTargetingAnswers::write() {
    if (!info_ || fileUnreadable_) return;
    const auto bytes = codec::deflateRaw(amf::encode(amf::Value(info_)));
    runtime::Storage::instance().writeAtomic(SmartAdController::FILE_NAME, bytes);
}

void AdTargetingAnswers::ensure() {
    if (info_) return;
    info_ = amf::Object::anonymous(
        {{"fsremaining", amf::Value(0)}, {"age", amf::Value(-1)}, {"gender", amf::Value(-1)}});
    write();
}

namespace {

// Accepts null, so the result of get() can be passed straight in for a key that may be absent.
bool numeric(const amf::Value* v) {
    return v && v->isNumber() && !std::isnan(v->asNumber());
}

int asInt(const amf::Value& v) {
    return runtime::clampToInt(v.asNumber());
}

}  // namespace

bool AdTargetingAnswers::isAgeAvailable() {
    read();
    if (!info_) {
        ensure();
    } else {
        const amf::Value* age = info_->get("age");
        // An age of 0 counts as unanswered and is rewritten as -1, as are a missing, non-numeric
        // or NaN value. Afterwards "age" holds a number, which the read in the return line needs.
        if (!numeric(age) || age->asNumber() == 0) {
            info_->set("age", amf::Value(-1));
            write();
        }
    }
    return asInt(*info_->get("age")) >= 0;
}

bool AdTargetingAnswers::isGenderAvailable() {
    read();
    if (!info_) {
        // Unlike age, a gender of 0 is kept and counts as an answer.
        ensure();
    } else if (!numeric(info_->get("gender"))) {
        info_->set("gender", amf::Value(-1));
        write();
    }
    return asInt(*info_->get("gender")) >= 0;
}

void AdTargetingAnswers::setAge(int ageRange) {
    // Reading first keeps the other entries of the file, which write() would otherwise replace
    // with older ones from memory.
    read();
    ensure();
    info_->set("age", amf::Value(ageRange));
    write();
    RuderAri::getInstance().setAge(ageRange);
}

void AdTargetingAnswers::setGender(int gender) {
    read();
    ensure();
    info_->set("gender", amf::Value(gender));
    write();
    RuderAri::getInstance().setGender(gender);
}
