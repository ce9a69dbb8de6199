/*
 * Checks which characters FilterNumeric keeps from a text in each of its modes. A shared table
 * holds texts whose result does not depend on the mode; each test runs it through one helper, then
 * adds cases for what sets its mode apart. The modes differ over "-" and ".": mode 2 drops both,
 * mode 1 keeps a leading minus, and mode 0 keeps a leading minus and one point.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "check/mdlcom.h"

namespace mireva::MdlCom {
namespace {

struct FilterCase {
  std::u16string text;
  std::u16string kept;
};

void ExpectFiltered(std::int16_t mode, const std::vector<FilterCase>& cases) {
  for (const FilterCase& c : cases) {
    // The case number is the distance from the start of the vector, so c has to stay a reference;
    // a copy would have an unrelated address.
    SCOPED_TRACE(testing::Message() << "mode " << mode << ", case " << (&c - cases.data()));
    EXPECT_EQ(FilterNumeric(c.text, mode), c.kept);
  }
}

// Cases whose outcome is the same in every mode.
const std::vector<FilterCase> kEveryMode = {
    {u"", u""},
    {u"0123456789", u"0123456789"},
    {u"1\t2", u"1\t2"},  // control characters stay
    {std::u16string{u'1', u'\0', u'\x1F', u'2'}, std::u16string{u'1', u'\0', u'\x1F', u'2'}},
    {u"1 2", u"12"},
    {u"!\"#$%&'()*+,5", u"5"},  // the space and the signs below "-"
    {u"12/3", u"123"},
    {u"12a3", u"123"},
    {u"12年", u"12"},
    {u"１２", u""},  // full-width digits
    {u"1:2@3~", u"123"},
    {u"4\U0001F600"
     u"2",
     u"42"},                                  // both halves of a surrogate pair go
    {std::u16string{u'7', u'\xD83D'}, u"7"},  // and a lone half
};

TEST(FilterNumericTest, DigitsOnlyInModeTwo) {
  ExpectFiltered(2, kEveryMode);
  ExpectFiltered(2, {
                        {u"-5", u"5"},
                        {u"1.5", u"15"},
                        {u"5-", u"5"},
                        {u"-1.5", u"15"},
                    });
}

TEST(FilterNumericTest, LeadingMinusInModeOne) {
  ExpectFiltered(1, kEveryMode);
  // The minus is judged against the result so far, not the input: in "--5" the first finds it
  // empty and stays, the second finds "-" there and goes.
  ExpectFiltered(1, {
                        {u"-5", u"-5"},
                        {u"5-", u"5"},
                        {u"--5", u"-5"},
                        {u"a-5", u"-5"},  // the first character of the result, once "a" is gone
                        {u"-1.5", u"-15"},
                        {u".5", u"5"},
                        {u"\t-5", u"\t5"},  // a kept control character comes first
                    });
}

TEST(FilterNumericTest, LeadingMinusAndOnePointInModeZero) {
  ExpectFiltered(0, kEveryMode);
  // A point needs something before it in the result. In "..5" both points find it empty and go,
  // while in "-x.5" the minus already stands there.
  ExpectFiltered(0, {
                        {u"1.2.3", u"1.23"},
                        {u".5", u"5"},
                        {u"..5", u"5"},
                        {u"-.5", u"-.5"},
                        {u"-1.5", u"-1.5"},
                        {u"1,000.5", u"1000.5"},
                        {u"-x.5", u"-.5"},
                        {u"5.-", u"5."},
                        {u"-5-", u"-5"},
                    });
}

TEST(FilterNumericTest, ModesOutsideTheRangeActAsTheNearest) {
  const std::vector<FilterCase> asModeZero = {{u"-1.2.3", u"-1.23"}, {u"--.5", u"-.5"}};
  const std::vector<FilterCase> asModeOne = {{u"-1.2.3", u"-123"}, {u"--.5", u"-5"}};
  for (const std::int16_t mode : {-1, -32768}) {
    ExpectFiltered(mode, kEveryMode);
    ExpectFiltered(mode, asModeZero);
  }
  // Above 2 a leading minus is still kept, as in mode 1 and unlike mode 2.
  for (const std::int16_t mode : {3, 32767}) {
    ExpectFiltered(mode, kEveryMode);
    ExpectFiltered(mode, asModeOne);
  }
}

}  // namespace
}  // namespace mireva::MdlCom
