/*
 * Checks the conversion of text in a Gurmukhi font's ASCII encoding to Unicode, and the retyping
 * of a field while keys are typed into it. The constant case tables go through asciiToUnicode, and
 * their expected texts then go through retypeGurmukhi, which must leave them unchanged. Typing is
 * played out key by key, each result being the field the next key is added to. Most texts are
 * compared as code points, so a sign in the wrong order fails even where it would look the same on
 * screen.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/gurmukhi/GurmukhiAscii.h"

namespace {

// Strict UTF-8 decoder of the test's own, so that expectations compare code points and a
// malformed output shows up as nullopt.
std::optional<std::vector<std::uint32_t>> codePoints(std::string_view text) {
  // Reads one character per round: the lead byte gives the length, and the bytes after it add six
  // bits each. The letter ਕ is E0 A8 95: the lead gives 0, A8 makes it 0x28, and 95 makes it (0x28
  // << 6) | 0x15 = 0x0A15.
  std::vector<std::uint32_t> points;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Length 0 marks a byte that cannot start a character: 0x80 to 0xBF are continuation bytes,
    // and 0xC0 and 0xC1 could only begin overlong forms.
    const int length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A lead above 0xF4 would go past U+10FFFF, the last code point. The length is checked here so
    // that the loop below stays inside the text.
    if (length == 0 || lead > 0xF4 || at + length > text.size()) return std::nullopt;
    // The shift leaves the payload bits of the lead: 0x1F for two bytes, 0x0F for three and 0x07
    // for four.
    std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[at + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      point = (point << 6) | (next & 0x3F);
    }
    points.push_back(point);
    at += length;
  }
  return points;
}

// The members are plain pointers so that the tables can be constexpr. In the key by key test,
// ascii holds the keys in the order they are pressed.
struct Case {
  const char* label;
  const char* ascii;
  const char* unicode;
};

// A case passes only if the text matches and no character was reported as unmapped, so a character
// lost on the way cannot go unnoticed.
void expectConverts(const Case& c, bool keepVishraams = false) {
  const GurmukhiConversion converted = asciiToUnicode(c.ascii, keepVishraams);
  // The expected texts are well formed, so malformed output, which decodes to nullopt, cannot
  // equal them.
  EXPECT_EQ(codePoints(converted.text), codePoints(c.unicode))
      << c.label << ": " << c.ascii << " -> " << converted.text << " (expected " << c.unicode
      << ")";
  EXPECT_EQ(converted.unmapped, "") << c.label;
}

// Real lines of the database (by line id), vishraams stripped, NFC.
constexpr Case kDatabaseLines[] = {
    {"0NVY", "<> siq nwmu krqw purKu inrBau inrvYru; Akwl mUriq AjUnI sYBM gur pRswid ]",
     "ੴ ਸਤਿ ਨਾਮੁ ਕਰਤਾ ਪੁਰਖੁ ਨਿਰਭਉ ਨਿਰਵੈਰੁ ਅਕਾਲ ਮੂਰਤਿ ਅਜੂਨੀ ਸੈਭੰ ਗੁਰ ਪ੍ਰਸਾਦਿ ॥"},
    {"LRLW", "ipRA kI pRIiq ipAwrI ]", "ਪ੍ਰਿਅ ਕੀ ਪ੍ਰੀਤਿ ਪਿਆਰੀ ॥"},
    {"LQBR", "kwit kwit n dY diÍjY; inRp bwt bwt lutwie ]13]154]",
     "ਕਾਟਿ ਕਾਟਿ ਨ ਦੈ ਦ੍ਵਿਜੈ ਨ੍ਰਿਪ ਬਾਟ ਬਾਟ ਲੁਟਾਇ ॥੧੩॥੧੫੪॥"},
    {"GKL5", "svXy sRI muKbwk´ mhlw 5 ]", "ਸਵਯੇ ਸ੍ਰੀ ਮੁਖਬਾਕੵ ਮਹਲਾ ੫ ॥"},
    {"2JAT", "nwie suixAY. nwau aUpjY; nwmy vifAweI ]", "ਨਾਇ ਸੁਣਿਐ ਨਾਉ ਊਪਜੈ ਨਾਮੇ ਵਡਿਆਈ ॥"},
    {"XZYD", "nhI AOr kOnY kwm ]", "ਨਹੀ ਔਰ ਕੌਨੈ ਕਾਮ ॥"},
    {"RZCQ", "pMjW q^qW, srb`q gurduAwirAW dw iDAwn Dr ky bolo jI vwihgurU [",
     "ਪੰਜਾਂ ਤਖ਼ਤਾਂ ਸਰਬੱਤ ਗੁਰਦੁਆਰਿਆਂ ਦਾ ਧਿਆਨ ਧਰ ਕੇ ਬੋਲੋ ਜੀ ਵਾਹਿਗੁਰੂ ।"},
    {"ARN7", "is`KW dw mn nIvW, mq au~cI, mq dw rwKw Awip vwihgurU [",
     "ਸਿੱਖਾਂ ਦਾ ਮਨ ਨੀਵਾਂ ਮਤ ਉੱਚੀ ਮਤ ਦਾ ਰਾਖਾ ਆਪਿ ਵਾਹਿਗੁਰੂ ।"},
    {"TQAC", "Awp dy hzUr ... dI Ardws hY jI [", "ਆਪ ਦੇ ਹਜ਼ੂਰ ... ਦੀ ਅਰਦਾਸ ਹੈ ਜੀ ।"},
    {"NAD0", "sloku mÚ 1 ]", "ਸਲੋਕੁ ਮਃ ੧ ॥"},
    {"8JPD", "Awpy hI Awip Awip vrqY; Awpy nwim Eumwhw rwm ]1]",
     "ਆਪੇ ਹੀ ਆਪਿ ਆਪਿ ਵਰਤੈ ਆਪੇ ਨਾਮਿ ਓੁਮਾਹਾ ਰਾਮ ॥੧॥"},
    {"5JVK", "suM\\I dyh frwvxI; jw jIau ivchu jwie ]", "ਸੁੰਞੀ ਦੇਹ ਡਰਾਵਣੀ ਜਾ ਜੀਉ ਵਿਚਹੁ ਜਾਇ ॥"},
    {"S5U6", "Bïo duMd j`uDM rxM sMK m`CM ]", "ਭਯੋ ਦੁੰਦ ਜੁੱਧੰ ਰਣੰ ਸੰਖ ਮੱਛੰ ॥"},
    {"MCXV", "lok cqRü ds joiq pRkwsI ]1]", "ਲੋਕ ਚਤ੍ਰੁ ਦਸ ਜੋਤਿ ਪ੍ਰਕਾਸੀ ॥੧॥"},
    {"Z4ZP", "nwnk nwm cVHdI klw, qyry Bwxy srb`q dw Blw [",
     "ਨਾਨਕ ਨਾਮ ਚੜ੍ਹਦੀ ਕਲਾ ਤੇਰੇ ਭਾਣੇ ਸਰਬੱਤ ਦਾ ਭਲਾ ।"},
    {"P93H", "hir nwmu rsin gurmuiK brdwXau; aulit gMg psçim DrIAw ]",
     "ਹਰਿ ਨਾਮੁ ਰਸਨਿ ਗੁਰਮੁਖਿ ਬਰਦਾਯਉ ਉਲਟਿ ਗੰਗ ਪਸ੍ਚਮਿ ਧਰੀਆ ॥"},
    {"GA0V", "eyk idRis† hir eyko jwqw; hir Awqm rwmu pCwxI ]",
     "ਏਕ ਦ੍ਰਿਸ੍ਟਿ ਹਰਿ ਏਕੋ ਜਾਤਾ ਹਰਿ ਆਤਮ ਰਾਮੁ ਪਛਾਣੀ ॥"},
    {"FSPD", "sMiDAw pRwq; ies˜wnu krwhI ]", "ਸੰਧਿਆ ਪ੍ਰਾਤ ਇਸ੍ਨਾਨੁ ਕਰਾਹੀ ॥"},
    {"DEVU", "gauVI₂ mhlw 5 ]", "ਗਉੜੀ₂ ਮਹਲਾ ੫ ॥"},
    {"5F03", "jˆh qˆh iblok qˆh qˆh pRsoh ]", "ਜਂਹ ਤਂਹ ਬਿਲੋਕ ਤਂਹ ਤਂਹ ਪ੍ਰਸੋਹ ॥"},
    {"N1B1", "jq`R qq`R ibrwjhI AvDUq rUp rswl ]79]", "ਜਤ੍ਰੱ ਤਤ੍ਰੱ ਬਿਰਾਜਹੀ ਅਵਧੂਤ ਰੂਪ ਰਸਾਲ ॥੭੯॥"},
    {"2P5Q", "cqur byd piTXM kIÎo kwis bwsM ]", "ਚਤੁਰ ਬੇਦ ਪਠਿਯੰ ਕੀ੍ਯੋ ਕਾਸਿ ਬਾਸੰ ॥"},
    {"X2CT", "krq rhy k®qg´ kruxw mY; AMqrjwmI ig´wn ]", "ਕਰਤ ਰਹੇ ਕ੍ਰਤਗੵ ਕਰੁਣਾ ਮੈ ਅੰਤਰਜਾਮੀ ਗੵਿਾਨ ॥"},
    {"WC1E", "cMf kop kir cMifk; w ey AwXuD kir lIn ]", "ਚੰਡ ਕੋਪ ਕਰਿ ਚੰਡਿਕ ਾ ਏ ਆਯੁਧ ਕਰਿ ਲੀਨ ॥"},
    // Bhai Nand Lal's Persian: the high addhak "¤", hyphens and colons are text.
    {"681L", "hr do Awlm kImiq X¤k qwir mUie Xwir mw [1[", "ਹਰ ਦੋ ਆਲਮ ਕੀਮਤਿ ਯੱਕ ਤਾਰਿ ਮੂਇ ਯਾਰਿ ਮਾ ।੧।"},
    {"7GUW", "drwN zmwN ik inAweI b-Xwd mI-mrm [", "ਦਰਾਂ ਜ਼ਮਾਂ ਕਿ ਨਿਆਈ ਬ-ਯਾਦ ਮੀ-ਮਰਮ ।"},
    {"5D88", "hr ik: goied qO ic: bwSI,", "ਹਰ ਕਿ: ਗੋਇਦ ਤੌ ਚਿ: ਬਾਸ਼ੀ"},
    // The danda and iri typed as Unicode among the font's characters stay as they are.
    {"50V8", "lK AigAwnI suD krwhI ।", "ਲਖ ਅਗਿਆਨੀ ਸੁਧ ਕਰਾਹੀ ।"},
    {"VA15", "Dwr AimA cuAwੲY hY [", "ਧਾਰ ਅਮਿਅ ਚੁਆੲੈ ਹੈ ।"},
};

// Runs with keepVishraams off, so the semicolon in "inrvYru; Akwl" disappears while the space
// after it stays.
TEST(GurmukhiAscii, ConvertsDatabaseLines) {
  for (const Case& c : kDatabaseLines) expectConverts(c);
}

// One ordering or composition rule per case.
constexpr Case kRules[] = {
    {"ik onkar from <>", "<>", "\u0A74"},
    {"nasal typed before bihari", "jweˆØI", "ਜਾਈਂ"},
    {"tippi typed before bihari", "iQqµØI", "ਥਿਤੀੰ"},
    {"nasal typed before dulainkar", "khMU", "ਕਹੂੰ"},
    {"sihari after consonant and subjoined ra", "ipRA", "ਪ੍ਰਿਅ"},
    {"sihari typed before subjoined va", "diÍjY", "ਦ੍ਵਿਜੈ"},
    {"sihari after yakash", "ig´wn", "ਗੵਿਾਨ"},
    {"sihari on its own at the end", "ki", "ਕਿ"},
    {"subjoined ha after dulavan", "cInY@", "ਚੀਨ੍ਹੈ"},
    {"subjoined ha after lavan", "qumy@", "ਤੁਮ੍ਹੇ"},
    {"subjoined ra after aunkar", "AsquR", "ਅਸਤ੍ਰੁ"},
    {"subjoined ya after bihari left as typed", "kIÎo", "ਕੀ੍ਯੋ"},
    {"addhak typed before aunkar", "j`uD", "ਜੁੱਧ"},
    {"addhak before a consonant stays", "is`K", "ਸਿੱਖ"},
    {"addhak typed before subjoined ra", "jq`R", "ਜਤ੍ਰੱ"},
    {"addhak at a word end stays", "iqh` Awg", "ਤਿਹੱ ਆਗ"},
    {"nukta letters decomposed", "S^Zz&L",
     "\u0A38\u0A3C\u0A16\u0A3C\u0A17\u0A3C\u0A1C\u0A3C\u0A2B\u0A3C\u0A32\u0A3C"},
    {"rra and yakash unchanged", "V´", "\u0A5C\u0A75"},
    {"digits and dandas", "0123456789][", "੦੧੨੩੪੫੬੭੮੯॥।"},
    {"subscript numerals kept", "₁₈", "₁₈"},
    {"zero-width glyph alone", "kØ", "ਕ"},
};

// The encoding has the sihari before its consonant, Unicode after the whole cluster. In "ipRA" the
// i has to pass both p and the subjoined R, giving ਪ੍ਰਿ, and A then follows as ਅ. The addhak
// likewise moves behind a vowel sign: "j`uD" becomes ਜੁੱਧ.
TEST(GurmukhiAscii, AppliesOrderingRules) {
  for (const Case& c : kRules) expectConverts(c);
}

constexpr Case kIndependentVowels[] = {
    {"ura aunkar", "au", "ਉ"},
    {"ura dulainkar", "aU", "ਊ"},
    {"ura hora", "E", "ਓ"},
    {"iri sihari", "ie", "ਇ"},
    {"iri bihari", "eI", "ਈ"},
    {"iri lavan", "ey", "ਏ"},
    {"aira", "A", "ਅ"},
    {"aira kanna", "Aw", "ਆ"},
    {"aira dulavan", "AY", "ਐ"},
    {"aira kanaura", "AO", "ਔ"},
    {"aira kanna bindi", "AW", "ਆਂ"},
    {"ura with aunkar kept", "Eu", "ਓੁ"},
    {"addhak after ura", "au~cI", "ਉੱਚੀ"},
};

// A carrier and its sign must become one code point: "eI" gives ਈ, not ੲ followed by ੀ. "Eu" is
// the exception and keeps ਓ with a separate aunkar.
TEST(GurmukhiAscii, ComposesIndependentVowels) {
  for (const Case& c : kIndependentVowels) expectConverts(c);
}

// A dot counts as a vishraam when it touches a word, before or after it; a run of dots standing
// between spaces is text and stays.
TEST(GurmukhiAscii, VishraamsAreDroppedOrKept) {
  expectConverts({"dropped", "ij; iksY, kw. ]", "ਜਿ ਕਿਸੈ ਕਾ ॥"});
  expectConverts({"dot before the next word", "koie. .n", "ਕੋਇ ਨ"});
  expectConverts({"stand-alone dots are text", "... hY ...", "... ਹੈ ..."});
  expectConverts({"kept on request", "ij; iksY, kw.", "ਜਿ; ਕਿਸੈ, ਕਾ."}, true);
}

TEST(GurmukhiAscii, StripsVishraamsFromAnyText) {
  EXPECT_EQ(stripVishraams("niravair; akaal, moorat. |1|"), "niravair akaal moorat |1|");
  EXPECT_EQ(stripVishraams("aap de hazoor ... dee"), "aap de hazoor ... dee");
  // The whole run goes because it touches the word, unlike the free-standing dots in the case
  // above.
  EXPECT_EQ(stripVishraams("a... b"), "a b");
  // Bytes that are not valid UTF-8 pass through as they are; only the semicolon between them is
  // removed.
  EXPECT_EQ(stripVishraams("\xff;\xfe"), "\xff\xfe");
}

// Here text is what remains once the characters listed in unmapped have been left out.
struct Unmapped {
  std::string input;
  std::string text;
  std::string unmapped;
};

TEST(GurmukhiAscii, ReportsUnmappedCharacters) {
  // Unmapped characters are listed in input order. "<" and ">" form ik onkar only when adjacent,
  // so "< >" reports both. Malformed input gives one U+FFFD for each byte: the three bytes ED A0
  // 80 give three. A Gurmukhi letter that is already Unicode counts as unmapped too.
  const Unmapped cases[] = {
      {"k$q", "ਕਤ", "$"},
      {"< >", " ", "<>"},
      {"k\tÇ", "ਕ", "\tÇ"},
      {"k\xffq", "ਕਤ", "\uFFFD"},
      {"\xe0\xa8", "", "\uFFFD\uFFFD"},
      {"\xc0\xaf", "", "\uFFFD\uFFFD"},
      {"\xed\xa0\x80", "", "\uFFFD\uFFFD\uFFFD"},
      {"ਕ", "", "ਕ"},
  };
  for (const Unmapped& c : cases) {
    const GurmukhiConversion converted = asciiToUnicode(c.input);
    EXPECT_EQ(converted.text, c.text) << c.input;
    EXPECT_EQ(converted.unmapped, c.unmapped) << c.input;
  }
}

// Keys typed one after the other (each a whole UTF-8 character) into a field that retypes its
// text after each key, as the announcement field does, then done.
std::string typeKeyByKey(std::string_view keys) {
  std::string field;
  for (std::size_t at = 0; at < keys.size();) {
    // Continuation bytes have the form 10xxxxxx. Taking them along with their lead makes a
    // character such as "Í" one key rather than two.
    std::size_t end = at + 1;
    while (end < keys.size() && (static_cast<unsigned char>(keys[end]) & 0xC0) == 0x80) ++end;
    // The field as it stands right after the key, before retyping; the comparison with the old
    // field shows what was typed.
    std::string typed = field;
    typed += keys.substr(at, end - at);
    // The next key meets text that is already converted. For "siq", s leaves ਸ, the i stays a
    // Latin i at the end, and q then takes it, giving ਸਤਿ.
    field = retypeEditedWords(field, typed);
    at = end;
  }
  // After the last key there is no letter or space to settle a sihari that still waits, so this
  // step does it.
  return placeWaitingSihari(field);
}

TEST(GurmukhiAscii, TypedAnnouncementReadsAsGurmukhi) {
  constexpr std::string_view kSentence = "lMgr dw pRbMD hyTly hwl ivc hY jI";
  constexpr std::string_view kGurmukhi = "ਲੰਗਰ ਦਾ ਪ੍ਰਬੰਧ ਹੇਠਲੇ ਹਾਲ ਵਿਚ ਹੈ ਜੀ";
  EXPECT_EQ(codePoints(typeKeyByKey(kSentence)), codePoints(kGurmukhi));
  // With an empty field before, the whole sentence counts as typed at once and must give the same
  // text as single keys.
  EXPECT_EQ(codePoints(retypeEditedWords("", kSentence)), codePoints(kGurmukhi)) << "pasted";
}

// Unlike asciiToUnicode by default, typing keeps the comma in "vjy, kIrqn", since in an
// announcement it is punctuation and not a vishraam.
TEST(GurmukhiAscii, TypingKeyByKeyFollowsTheEncoding) {
  const Case cases[] = {
      {"sihari typed before a later letter", "siq nwmu", "ਸਤਿ ਨਾਮੁ"},
      {"sihari before the letter after a kanna", "Awip", "ਆਪਿ"},
      {"sihari typed after its letter, then a space", "hri hir", "ਹਰਿ ਹਰਿ"},
      {"sihari after subjoined ra", "ipRA", "ਪ੍ਰਿਅ"},
      {"sihari between letter and subjoined va", "diÍjY", "ਦ੍ਵਿਜੈ"},
      {"nasal sign typed before dulainkar", "khMU", "ਕਹੂੰ"},
      {"independent vowels", "AnMdu BieAw", "ਅਨੰਦੁ ਭਇਆ"},
      {"addhak and nukta", "is`K Sbd", "ਸਿੱਖ ਸ਼ਬਦ"},
      {"ik onkar", "<> siq", "ੴ ਸਤਿ"},
      {"punctuation stays", "10 vjy, kIrqn hY jI? (hwl)", "੧੦ ਵਜੇ, ਕੀਰਤਨ ਹੈ ਜੀ? (ਹਾਲ)"},
      {"lines", "kQw\nkIrqn", "ਕਥਾ\nਕੀਰਤਨ"},
      {"done while the sihari waits", "hir", "ਹਰਿ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(codePoints(typeKeyByKey(c.ascii)), codePoints(c.unicode)) << c.label;
  }
}

// In the retyping test, before and after are the whole field on either side of an edit. In the
// vowel test, after is only the newly typed piece.
struct Edit {
  std::string before;
  std::string after;
  std::string field;  // what the field then shows
};

// Only the typed part is converted, so English already in the field stays: splitting "ਵਿਚhall"
// with a space leaves "hall" alone, and deleting converts nothing. A typed i waits as a Latin
// letter until a letter or a space follows. Put in front of an existing ਰ, as in "ਹiਰ", it goes
// onto that letter at once.
TEST(GurmukhiAscii, RetypingKeepsWhatIsNotTypedInto) {
  const Edit cases[] = {
      {"Langar at six", "Langar at six lMgr", "Langar at six ਲੰਗਰ"},
      {"ਹਰi", "ਹਰi ", "ਹਰਿ "},
      {"ਵਿਚhall", "ਵਿਚ hall", "ਵਿਚ hall"},
      {"ਵਿਚhall", "ਵਿਚ- hall", "ਵਿਚ- hall"},
      {"hall ਜੀ", "hall hY ਜੀ", "hall ਹੈ ਜੀ"},
      {"ਹਾਲ ਜੀ", "ਹਾਲi ਜੀ", "ਹਾਲi ਜੀ"},
      {"ਹਾਲi ਜੀ", "ਹਾਲiv ਜੀ", "ਹਾਲਵਿ ਜੀ"},
      {"ਹਰ ਜੀ", "ਹiਰ ਜੀ", "ਹਰਿ ਜੀ"},
      {"ਵਿਚ hall", "ਵਿ hall", "ਵਿ hall"},
      {"ਕਰਿ", "", ""},
      {"same", "same", "same"},
  };
  for (const Edit& c : cases) {
    EXPECT_EQ(codePoints(retypeEditedWords(c.before, c.after)), codePoints(c.field)) << c.after;
  }
}

// The ascii member is not used; the expected Unicode text is both the input and the result.
void expectRetypedAsItIs(const Case& c) {
  EXPECT_EQ(codePoints(retypeGurmukhi(c.unicode, OpenSihari::Placed)), codePoints(c.unicode))
      << c.label;
}

// The search field types key by key: a vowel sign joins the carrier before it into the
// independent vowel the scripture is written with, a ੲ the sihari typed before it.
TEST(GurmukhiAscii, TypedVowelSignJoinsItsCarrier) {
  // A pair with no joined form is simply appended: a consonant, a vowel that is already
  // independent, or ੲ followed by a sihari, which belongs before its carrier. In "ਭਿ" + "ੲ" the
  // sihari leaves ਭ and merges with ੲ into ਇ.
  const Edit cases[] = {
      {"ਅ", "ਾ", "ਆ"},  {"ਸਅ", "ਾ", "ਸਆ"}, {"ਅ", "ਾਂ", "ਆਂ"}, {"ਅ", "ੈ", "ਐ"},    {"ਅ", "ੌ", "ਔ"},
      {"ੳ", "ੂ", "ਊ"},   {"ੲ", "ੀ", "ਈ"},   {"ੲ", "ੇ", "ਏ"},  {"ਭਿ", "ੲ", "ਭਇ"}, {"ਸ", "ਾ", "ਸਾ"},
      {"ਅ", "ਸ", "ਅਸ"}, {"ੲ", "ਿ", "ੲਿ"},  {"", "ਾ", "ਾ"},  {"ਅ", "", "ਅ"},    {"ਆ", "ਾ", "ਆਾ"},
  };
  for (const Edit& c : cases) {
    EXPECT_EQ(codePoints(joinTypedVowel(c.before, c.after)), codePoints(c.field))
        << c.before << " + " << c.after;
  }
}

// Text that has been converted may be retyped again later, so a second pass must not move or merge
// anything. A case added to one of these three tables is tested here as well.
TEST(GurmukhiAscii, RetypingConvertedTextGivesItAgain) {
  for (const Case& c : kDatabaseLines) expectRetypedAsItIs(c);
  for (const Case& c : kRules) expectRetypedAsItIs(c);
  for (const Case& c : kIndependentVowels) expectRetypedAsItIs(c);
}

// Goes through all 65536 pairs. The sihari and the addhak are signs that the conversion moves, so
// placing them next to odd bytes shows whether a move can tear a character apart.
TEST(GurmukhiAscii, AnyBytePairGivesValidUtf8) {
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      // The braces build a string of exactly four bytes, even when one of them is zero. The i and
      // the ` keep the two bytes apart, so a byte from 0x80 up is always malformed here.
      const std::string input = {static_cast<char>(first), 'i', static_cast<char>(second), '`'};
      const GurmukhiConversion converted = asciiToUnicode(input);
      // Assertions, so that a failure stops at the first bad pair instead of printing thousands.
      ASSERT_TRUE(codePoints(converted.text)) << first << ' ' << second;
      ASSERT_TRUE(codePoints(converted.unmapped)) << first << ' ' << second;
      ASSERT_TRUE(codePoints(retypeEditedWords("ਕ", "ਕ" + input))) << first << ' ' << second;
    }
  }
}

}  // namespace
