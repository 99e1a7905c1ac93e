// The stored password's digest.

#include "shell/password_digest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using shell::PasswordField;

// A password goes through digestPassword into a PasswordField, and passwordMatches compares a
// typed password with that field. The tests check that only the exact text matches, that equal
// passwords give different fields, and that empty, foreign or altered fields match nothing.
TEST(SettingsPasswordDigest, MatchesOnlyTheExactPassword) {
    const auto field = shell::digestPassword("Geheim-24");
    ASSERT_TRUE(field);
    ASSERT_TRUE(shell::passwordDefined(*field));
    struct Case {
        const char* typed;
        bool matches;
    };
    const Case cases[] = {
        {"Geheim-24", true},   {"geheim-24", false}, {"GEHEIM-24", false},  {"Geheim-2", false},
        {"Geheim-245", false}, {"", false},          {"Geheim-24 ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::passwordMatches(*field, c.typed), c.matches) << c.typed;
}

TEST(SettingsPasswordDigest, EachDigestHasItsOwnSaltAndHoldsNoClearText) {
    const std::string password = "HALMEK";
    const auto first = shell::digestPassword(password);
    const auto second = shell::digestPassword(password);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    for (const PasswordField& field : {*first, *second}) {
        EXPECT_TRUE(shell::passwordMatches(field, password));
        // std::search returns the end of the field when the password's bytes do not occur in it as
        // a connected run.
        EXPECT_EQ(std::search(field.begin(), field.end(), password.begin(), password.end()), field.end());
    }
}

TEST(SettingsPasswordDigest, NoPasswordAndForeignFieldsNeverMatch) {
    const PasswordField none{};
    EXPECT_FALSE(shell::passwordDefined(none));
    // A field of zeros means that no password is set, and even an empty entry must not match it.
    EXPECT_FALSE(shell::passwordMatches(none, ""));

    auto field = shell::digestPassword("abc");
    ASSERT_TRUE(field);
    PasswordField otherVersion = *field;
    // The first byte marks the format: another value still counts as a defined password, but no
    // entry matches it.
    otherVersion[0] = 2;
    EXPECT_TRUE(shell::passwordDefined(otherVersion));
    EXPECT_FALSE(shell::passwordMatches(otherVersion, "abc"));
    PasswordField changedDigest = *field;
    // One changed bit in the last byte must be enough to refuse the right password.
    changedDigest.back() ^= 1;
    EXPECT_FALSE(shell::passwordMatches(changedDigest, "abc"));
}

} // namespace
