#pragma once
// Owns one variant: what it holds is cleared on destruction, copies are deep.

#include "platform/com/convert.h"
#include "platform/com/types.h"
#include "platform/com/variant.h"
#include "platform/text/text.h"

#include <utility>

class CVariant {
public:
    CVariant() = default;
    explicit CVariant(double value);
    explicit CVariant(int32_t value);
    explicit CVariant(bool value);
    explicit CVariant(TextView text);
    explicit CVariant(const char16_t* text) : CVariant(TextView(text)) {}
    explicit CVariant(IDispatch* object); // adds a reference
    CVariant(const CVariant& other);
    CVariant(CVariant&& other) noexcept : value_(std::exchange(other.value_, VARIANT{})) {}
    CVariant& operator=(CVariant other) noexcept {
        std::swap(value_, other.value_);
        return *this;
    }
    ~CVariant() {
        if (value_.vt != VT_EMPTY) { // most owners, e.g. of an unused default value, hold nothing
            VariantClear(&value_);
        }
    }

    // A deep copy of a variant owned elsewhere.
    static CVariant Copy(const VARIANT& value);
    static CVariant Date(DATE value);
    // Takes ownership of what `value` holds.
    static CVariant Attach(const VARIANT& value);
    // Hands ownership to the caller and leaves this empty.
    VARIANT Detach() { return std::exchange(value_, VARIANT{}); }
    // Clears the value and gives its storage to an out-parameter.
    VARIANT* Put();

    // Converts in place by the automation rules; on failure the value stays as it was.
    HRESULT ChangeType(VARTYPE vt, uint16_t flags = 0);

    VARTYPE Type() const { return value_.vt; }
    const VARIANT& Get() const { return value_; }
    VARIANT* Ptr() { return &value_; }
    // The string of a VT_BSTR value; empty for any other type.
    TextView String() const;

private:
    VARIANT value_{};
};
