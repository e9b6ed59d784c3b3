/*
 * Turns a compile-time table of compositions into CatalogueEntry lists and looks entries up in
 * them. Each row passes through entryOf, which derives the font spelling and, unless a fixed one
 * is listed, the romanised name through NameSpelling; scriptsOf then adds the other scripts to
 * chosen entries. The full list and the two groups are built separately, each on its first use,
 * and are constant from then on. The groups therefore hold copies: the same composition can carry
 * transliterations in a group and none in the full list, which is the one byToken and byId search.
 */
#include "core/catalogue/Catalogue.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/catalogue/NameSpelling.h"

namespace Catalogue {
namespace {

// The four texts share one type, so a row with two of them swapped still compiles; the order is
// token, Gurmukhi name, English name, stanza word. The array's size is written out as 104 and has
// to grow with a new row. Were it larger than the number of rows, the rest would be filled with
// rows of id 0 and empty texts, and allBanis would list them as entries.
struct Row {
  int id;
  std::string_view token;
  std::string_view nameUni;
  std::string_view english;
  std::string_view stanza;
};

// The catalogue in its order, with the names operators use in English and the word for a
// stanza where the composition's line endings number its stanzas in order ("" where they do
// not, or no one word fits). Numbers 20, 37 and 54 are not used.
constexpr std::array<Row, 104> kCatalogue{{
    {1, "gurmantar", "ਗੁਰ ਮੰਤ੍ਰ", "Gurmantar", ""},
    {2, "japji", "ਜਪੁਜੀ ਸਾਹਿਬ", "Japji Sahib", "pauri"},
    {3, "shabadhazare", "ਸ਼ਬਦ ਹਜ਼ਾਰੇ", "Shabad Hazare", ""},
    {4, "jaap", "ਜਾਪੁ ਸਾਹਿਬ", "Jaap Sahib", "chhand"},
    {5, "shabadhazare10", "ਸ਼ਬਦ ਹਜ਼ਾਰੇ ਪਾਤਿਸ਼ਾਹੀ ੧੦", "Shabad Hazare Patshahi 10", ""},
    {6, "svaiye", "ਤ੍ਵ ਪ੍ਰਸਾਦਿ ਸਵੱਯੇ (ਸ੍ਰਾਵਗ ਸੁੱਧ)", "Tav Prasad Savaiye (Sravag Sudh)", "savaiya"},
    {7, "svaiyedeenan", "ਤ੍ਵ ਪ੍ਰਸਾਦਿ ਸਵੱਯੇ (ਦੀਨਨ ਕੀ)", "Tav Prasad Savaiye (Deenan Ki)", "savaiya"},
    {8, "akaalustatchaupai", "ਅਕਾਲ ਉਸਤਤ ਚੌਪਈ", "Akal Ustat Chaupai", ""},
    {9, "chaupai", "ਬੇਨਤੀ ਚੌਪਈ ਸਾਹਿਬ", "Chaupai Sahib", ""},
    {10, "anand", "ਅਨੰਦੁ ਸਾਹਿਬ", "Anand Sahib", "pauri"},
    {11, "lavaa", "ਲਾਵਾਂ", "Laavan", "laav"},
    {12, "athchandichariter", "ਅਥ ਚੰਡੀਚਰਿਤ੍ਰ", "Ath Chandi Charitar", ""},
    {13, "chandidivar", "ਚੰਡੀ ਦੀ ਵਾਰ", "Chandi di Vaar", "pauri"},
    {14, "kuchji", "ਕੁਚਜੀ", "Kuchajji", ""},
    {15, "suchji", "ਸੁਚਜੀ", "Suchajji", ""},
    {16, "gunvanti", "ਗੁਣਵੰਤੀ", "Gunvanti", ""},
    {17, "funhem5", "ਫੁਨਹੇ ਮਹਲਾ ੫", "Phunhe Mahalla 5", ""},
    {18, "chaubole", "ਚਉਬੋਲੇ", "Chaubole", ""},
    {19, "shastarnaammala", "ਸ਼ਸਤ੍ਰ ਨਾਮ ਮਾਲਾ", "Shastar Naam Mala", ""},
    {21, "rehras", "ਰਹਰਾਸਿ ਸਾਹਿਬ", "Rehras Sahib", ""},
    {22, "aarti", "ਆਰਤੀ", "Aarti", ""},
    {23, "sohila", "ਸੋਹਿਲਾ ਸਾਹਿਬ", "Sohila Sahib", ""},
    {24, "ardas", "ਅਰਦਾਸ", "Ardas", ""},
    {25, "bhagautiastotr", "ਸ੍ਰੀ ਭਗਉਤੀ ਅਸਤੋਤ੍ਰ (ਪੰਥ ਪ੍ਰਕਾਸ਼)", "Sri Bhagauti Astotar (Panth Prakash)",
     ""},
    {26, "bhagautiastotrhazoor", "ਸ੍ਰੀ ਭਗਉਤੀ ਅਸਤੋਤ੍ਰ (ਸ੍ਰੀ ਹਜ਼ੂਰ ਸਾਹਿਬ)",
     "Sri Bhagauti Astotar (Sri Hazur Sahib)", ""},
    {27, "baarehmaha", "ਬਾਰਹ ਮਾਹਾ ਮਾਂਝ", "Barah Maha Majh", ""},
    {28, "baarehmahasvaye", "ਬਾਰਹ ਮਾਹਾ ਸਵੈਯਾ", "Barah Maha Savaiye", ""},
    {29, "akalustat", "ਅਕਾਲ ਉਸਤਤ", "Akal Ustat", ""},
    {30, "salokm9", "ਸਲੋਕ ਮਹਲਾ ੯", "Salok Mahalla 9", "salok"},
    {31, "sukhmani", "ਸੁਖਮਨੀ ਸਾਹਿਬ", "Sukhmani Sahib", ""},
    {32, "sukhmana", "ਸੁਖਮਨਾ ਸਾਹਿਬ", "Sukhmana Sahib", ""},
    {33, "bavanakhree", "ਬਾਵਨ ਅਖਰੀ", "Bavan Akhri", "pauri"},
    {34, "sidhgosht", "ਸਿਧ ਗੋਸਟਿ", "Sidh Gosht", "pauri"},
    {35, "dhakhnioankar", "ਦਖਣੀ ਓਅੰਕਾਰੁ", "Dakhni Oankar", "pauri"},
    {36, "dukhbhanjani", "ਦੁਖ ਭੰਜਨੀ ਸਾਹਿਬ", "Dukh Bhanjani Sahib", ""},
    {38, "raagmala", "ਰਾਗ ਮਾਲਾ", "Raagmala", ""},
    {39, "baavanakhrikabirjee", "ਬਾਵਨ ਅਖਰੀ ਕਬੀਰ ਜੀਉ ਕੀ", "Bavan Akhri Kabir Ji", "pauri"},
    {40, "ghorrian", "ਘੋੜੀਆ", "Ghorian", ""},
    {41, "karhalai", "ਕਰਹਲੇ", "Karhale", ""},
    {42, "birharre", "ਬਿਰਹੜੇ", "Birhare", ""},
    {43, "patteelikhee", "ਪਟੀ ਲਿਖੀ", "Patti Likhi", "pauri"},
    {44, "patteem3", "ਪਟੀ ਮਹਲਾ ੩", "Patti Mahalla 3", "pauri"},
    {45, "ruteem5", "ਮਹਲਾ ੫ ਰੁਤੀ", "Rutti Mahalla 5", ""},
    {46, "sadd", "ਰਾਮਕਲੀ ਸਦੁ", "Ramkali Sadd", "pauri"},
    {47, "thitteekabirjee", "ਥਿੰਤੀ ਕਬੀਰ ਜੀ ਕੰ ੀ", "Thiti Kabir Ji", "pauri"},
    {48, "thitteem1", "ਥਿਤੀ ਮਹਲਾ ੧", "Thiti Mahalla 1", "pauri"},
    {49, "thitteem5", "ਥਿਤੀ ਮਹਲਾ ੫", "Thiti Mahalla 5", "pauri"},
    {50, "vaarkabirjee", "ਗਉੜੀ ਵਾਰ ਕਬੀਰ ਜੀਉ ਕੇ", "Gauri Vaar Kabir Ji", "pauri"},
    {51, "vaarsat", "ਬਿਲਾਵਲੁ ਮਹਲਾ ੩ ਵਾਰ ਸਤ", "Vaar Sat", "pauri"},
    {52, "vanjaara", "ਵਣਜਾਰਾ", "Vanjara", ""},
    {53, "ogardanti", "ਉਗ੍ਰਦੰਤੀ", "Ugardanti", ""},
    {55, "sriraag", "ਰਾਗੁ ਸਿਰੀਰਾਗੁ (ਕਬੀਰ ਜੀਉ ਕਾ)", "Sri Raag (Kabir Ji)", ""},
    {56, "gauri", "ਰਾਗੁ ਗਉੜੀ", "Raag Gauri", ""},
    {57, "aasa", "ਰਾਗੁ ਆਸਾ", "Raag Asa", ""},
    {58, "gujri", "ਰਾਗੁ ਗੂਜਰੀ", "Raag Gujri", ""},
    {59, "sorat", "ਰਾਗੁ ਸੋਰਠਿ", "Raag Sorath", ""},
    {60, "dhanasari", "ਰਾਗੁ ਧਨਾਸਰੀ", "Raag Dhanasri", ""},
    {61, "jaitsree", "ਰਾਗੁ ਜੈਤਸਰੀ", "Raag Jaitsri", ""},
    {62, "toddee", "ਰਾਗੁ ਟੋਡੀ (ਬਾਣੀ ਭਗਤਾਂ ਕੀ)", "Raag Todi (Bhagat Bani)", ""},
    {63, "tilang", "ਰਾਗੁ ਤਿਲੰਗ (ਬਾਣੀ ਭਗਤਾ ਕੀ ਕਬੀਰ ਜੀ)", "Raag Tilang (Bhagat Bani, Kabir Ji)", ""},
    {64, "soohee", "ਰਾਗੁ ਸੂਹੀ", "Raag Suhi", ""},
    {65, "bilaaval", "ਰਾਗੁ ਬਿਲਾਵਲੁ", "Raag Bilaval", ""},
    {66, "gond", "ਰਾਗੁ ਗੋਂਡ", "Raag Gond", ""},
    {67, "ramkali", "ਰਾਗੁ ਰਾਮਕਲੀ (ਸਦੁ)", "Raag Ramkali (Sadd)", ""},
    {68, "maaligauri", "ਰਾਗੁ ਮਾਲੀ ਗਉੜਾ", "Raag Mali Gaura", ""},
    {69, "maaru", "ਰਾਗੁ ਮਾਰੂ", "Raag Maru", ""},
    {70, "kedaara", "ਰਾਗੁ ਕੇਦਾਰਾ", "Raag Kedara", ""},
    {71, "bhairo", "ਰਾਗੁ ਭੈਰਉ", "Raag Bhairo", ""},
    {72, "basant", "ਰਾਗੁ ਬਸੰਤੁ", "Raag Basant", ""},
    {73, "saarang", "ਰਾਗੁ ਸਾਰੰਗ", "Raag Sarang", ""},
    {74, "malaar", "ਰਾਗੁ ਮਲਾਰ", "Raag Malar", ""},
    {75, "kaanra", "ਰਾਗੁ ਕਾਨੜਾ", "Raag Kanra", ""},
    {76, "prabhaati", "ਰਾਗੁ ਪ੍ਰਭਾਤੀ", "Raag Prabhati", ""},
    {77, "salokkabir", "ਸਲੋਕ ਭਗਤ ਕਬੀਰ ਜੀਉ ਕੇ", "Salok Bhagat Kabir Ji", "salok"},
    {78, "salokfareed", "ਸਲੋਕ ਸੇਖ ਫਰੀਦ ਕੇ", "Salok Sheikh Farid", "salok"},
    {79, "sirimukhbaakm1a", "ਸਵਯੇ ਸ੍ਰੀ ਮੁਖਬਾਕੵ ਮਹਲਾ ੫ - ੧", "Savaiye Sri Mukhbak Mahalla 5 (1)",
     "savaiya"},
    {80, "sirimukhbaakm1b", "ਸਵਯੇ ਸ੍ਰੀ ਮੁਖਬਾਕੵ ਮਹਲਾ ੫ - ੨", "Savaiye Sri Mukhbak Mahalla 5 (2)", ""},
    {81, "svaiyem1", "ਸਵਈਏ ਮਹਲੇ ਪਹਿਲੇ ਕੇ", "Savaiye Mahalle Pehle Ke", "savaiya"},
    {82, "svaiyem2", "ਸਵਈਏ ਮਹਲੇ ਦੂਜੇ ਕੇ", "Savaiye Mahalle Dooje Ke", "savaiya"},
    {83, "svaiyem3", "ਸਵਈਏ ਮਹਲੇ ਤੀਜੇ ਕੇ", "Savaiye Mahalle Teeje Ke", ""},
    {84, "svaiyem4", "ਸਵਈਏ ਮਹਲੇ ਚਉਥੇ ਕੇ", "Savaiye Mahalle Chauthe Ke", ""},
    {85, "svaiyem5", "ਸਵਈਏ ਮਹਲੇ ਪੰਜਵੇ ਕੇ", "Savaiye Mahalle Panjve Ke", ""},
    {86, "siriraagkivaar", "ਸਿਰੀਰਾਗ ਕੀ ਵਾਰ ਮਹਲਾ ੪", "Sri Raag ki Vaar Mahalla 4", ""},
    {87, "maajhkivaar", "ਵਾਰ ਮਾਝ ਕੀ", "Vaar Majh ki", ""},
    {88, "gaurikivaarm4", "ਗਉੜੀ ਕੀ ਵਾਰ ਮਹਲਾ ੪", "Gauri ki Vaar Mahalla 4", ""},
    {89, "gaurikivaarm5", "ਗਉੜੀ ਕੀ ਵਾਰ ਮਹਲਾ ੫", "Gauri ki Vaar Mahalla 5", ""},
    {90, "asadivar", "ਆਸਾ ਦੀ ਵਾਰ", "Asa di Vaar", ""},
    {91, "gujrikivaarm3", "ਗੂਜਰੀ ਕੀ ਵਾਰ ਮਹਲਾ ੩", "Gujri ki Vaar Mahalla 3", ""},
    {92, "gujrikivaarm5", "ਰਾਗੁ ਗੂਜਰੀ ਵਾਰ ਮਹਲਾ ੫", "Gujri ki Vaar Mahalla 5", ""},
    {93, "vadhanskeevaarm4", "ਵਡਹੰਸ ਕੀ ਵਾਰ ਮਹਲਾ ੪", "Vadhans ki Vaar Mahalla 4", ""},
    {94, "soratkivaarm4", "ਰਾਗੁ ਸੋਰਠਿ ਵਾਰ ਮਹਲੇ ੪ ਕੀ", "Sorath ki Vaar Mahalla 4", ""},
    {95, "jaitsrikivar", "ਜੈਤਸਰੀ ਕੀ ਵਾਰ", "Jaitsri ki Vaar", ""},
    {96, "soohikivaar", "ਵਾਰ ਸੂਹੀ ਕੀ", "Vaar Suhi ki", ""},
    {97, "bilaavalkivaar", "ਬਿਲਾਵਲੁ ਕੀ ਵਾਰ ਮਹਲਾ ੪", "Bilaval ki Vaar Mahalla 4", ""},
    {98, "ramkalikivaarm3", "ਰਾਮਕਲੀ ਕੀ ਵਾਰ ਮਹਲਾ ੩", "Ramkali ki Vaar Mahalla 3", ""},
    {99, "ramkalikivaarm5", "ਰਾਮਕਲੀ ਕੀ ਵਾਰ ਮਹਲਾ ੫", "Ramkali ki Vaar Mahalla 5", ""},
    {100, "ramkalikivar", "ਰਾਮਕਲੀ ਕੀ ਵਾਰ (ਰਾਇ ਬਲਵੰਡਿ ਤਥਾ ਸਤੈ)",
     "Ramkali ki Vaar (Rai Balvand and Satta)", "pauri"},
    {101, "maarookivaarm3", "ਮਾਰੂ ਵਾਰ ਮਹਲਾ ੩", "Maru Vaar Mahalla 3", ""},
    {102, "vaarmaroodakhnem5", "ਮਾਰੂ ਵਾਰ ਮਹਲਾ ੫ ਡਖਣੇ", "Maru Vaar Mahalla 5 Dakhne", ""},
    {103, "basantkivar", "ਬਸੰਤ ਕੀ ਵਾਰ", "Basant ki Vaar", "pauri"},
    {104, "sarangkivaarm4", "ਸਾਰੰਗ ਕੀ ਵਾਰ ਮਹਲਾ ੪", "Sarang ki Vaar Mahalla 4", ""},
    {105, "malaarkivaarm1", "ਵਾਰ ਮਲਾਰ ਕੀ ਮਹਲਾ ੧", "Malar ki Vaar Mahalla 1", ""},
    {106, "kaanrekivaarm4", "ਕਾਨੜੇ ਕੀ ਵਾਰ ਮਹਲਾ ੪", "Kanre ki Vaar Mahalla 4", ""},
    {107, "anandbhog", "ਅਨੰਦੁ ਸਾਹਿਬ (੬ ਪਉੜੀ)", "Anand Sahib (6 Pauris)", "pauri"},
}};

// Romanised names as shown in the Nitnem and popular groups; other names are derived.
constexpr std::array<std::pair<int, std::string_view>, 11> kRomanNames{{
    {2, "japujee saahib"},
    {4, "jaap saahib"},
    {6, "tavai prasaadh sava'ye (sraavag su'dh)"},
    {9, "benatee chauapiee saahib"},
    {10, "ana(n)dh saahib"},
    {21, "raharaas saahib"},
    {23, "sohilaa saahib"},
    {22, "aaratee"},
    {30, "salok mahalaa nauvaa"},
    {31, "sukhamanee saahib"},
    {90, "aasaa dhee vaar"},
}};

// Entries of the full list that carry transliterations. None of them is in the groups below, so
// Japji (2) has scripts when taken from nitnemBanis but none when taken from allBanis, byId or
// byToken.
constexpr std::array<int, 3> kCatalogueIdsWithScripts{41, 80, 82};
// The order of the ids here is the order of the group's list. Each id of this group and the next
// has a fixed name in kRomanNames; an id added without one would show the derived spelling
// instead.
constexpr std::array<int, 7> kNitnemIds{2, 4, 6, 9, 10, 21, 23};
constexpr std::array<int, 4> kPopularIds{22, 30, 31, 90};

// A fixed name wins over the derived one: id 10 gives "ana(n)dh saahib" from the table, while id
// 41, which is not listed there, has ਕਰਹਲੇ spelled out as "karahale". The result is also what
// BaniFinder matches Latin queries against, so a changed spelling changes what an operator can
// find.
std::string romanName(const Row& row) {
  for (const auto& [id, roman] : kRomanNames) {
    if (id == row.id) return std::string(roman);
  }
  return NameSpelling::roman(row.nameUni);
}

// Reads token, transliteration and nameUni, so the entry must already be filled by entryOf. Each
// of the first two scripts is stored under two keys with the same text, "english" with "en" and
// "hindi" with "hi"; a change to one has to reach the other to keep them equal.
std::map<std::string, std::string> scriptsOf(const CatalogueEntry& entry) {
  // Japji's scripts are fixed texts, because its Urdu name carries a vowel mark that
  // NameSpelling::urdu does not write. Its English still comes from the entry, so it follows
  // kRomanNames like the rest.
  if (entry.token == "japji") {
    return {{"english", entry.transliteration}, {"hindi", "जपुजी साहिब"},
            {"en", entry.transliteration},      {"hi", "जपुजी साहिब"},
            {"ipa", "d͡ʒəpʊd͡ʒi sɑhɪb"},          {"ur", "جپجیِ ساهب"}};
  }
  // Kept in a variable because two keys take the same text. For id 41 the derived values are
  // "karahale" in English, "करहले" in Hindi and "kəɾəhəle" in IPA.
  const std::string devanagari = NameSpelling::devanagari(entry.nameUni);
  return {{"english", entry.transliteration},
          {"hindi", devanagari},
          {"en", entry.transliteration},
          {"hi", devanagari},
          {"ipa", NameSpelling::ipa(entry.nameUni)},
          {"ur", NameSpelling::urdu(entry.nameUni)}};
}

CatalogueEntry entryOf(const Row& row) {
  // The values are matched to CatalogueEntry's members by position, so this list must follow the
  // order of declaration there. Transliterations start as none; callers that want them set them
  // afterwards, since scriptsOf needs the finished entry.
  CatalogueEntry entry{row.id,
                       std::string(row.token),
                       NameSpelling::asciiFont(row.nameUni),
                       std::string(row.nameUni),
                       romanName(row),
                       std::nullopt,
                       std::string(row.english),
                       std::string(row.stanza)};
  return entry;
}

template <std::size_t N>
bool contains(const std::array<int, N>& ids, int id) {
  for (const int candidate : ids) {
    if (candidate == id) return true;
  }
  return false;
}

// Builds a group in the order of ids, not of the catalogue. Each entry is made afresh from its row
// and always gets its scripts, so it is a different object from the one in allBanis, and comparing
// addresses across the lists says nothing; compare ids instead.
template <std::size_t N>
std::vector<CatalogueEntry> withScripts(const std::array<int, N>& ids) {
  std::vector<CatalogueEntry> list;
  for (const int id : ids) {
    for (const auto& row : kCatalogue) {
      // An id without a row, such as the unused 20, matches nothing and is left out without an
      // error, making the list shorter than ids. Ids are unique in the table, so no entry is added
      // twice.
      if (row.id != id) continue;
      CatalogueEntry entry = entryOf(row);
      entry.transliterations = scriptsOf(entry);
      list.push_back(std::move(entry));
    }
  }
  return list;
}

}  // namespace

// The list is built by the first call and shared by later ones; the language makes that first
// build happen once even when threads call together. Nothing changes the list afterwards, so
// references and pointers into it stay valid until static objects are destroyed at exit.
const std::vector<CatalogueEntry>& allBanis() {
  static const std::vector<CatalogueEntry> list = [] {
    std::vector<CatalogueEntry> entries;
    entries.reserve(kCatalogue.size());
    for (const auto& row : kCatalogue) {
      CatalogueEntry entry = entryOf(row);
      // Has to run before the move below, and after entryOf, whose name and transliteration
      // scriptsOf reads.
      if (contains(kCatalogueIdsWithScripts, row.id)) entry.transliterations = scriptsOf(entry);
      entries.push_back(std::move(entry));
    }
    return entries;
  }();
  return list;
}

const std::vector<CatalogueEntry>& nitnemBanis() {
  static const std::vector<CatalogueEntry> list = withScripts(kNitnemIds);
  return list;
}

const std::vector<CatalogueEntry>& popularBanis() {
  static const std::vector<CatalogueEntry> list = withScripts(kPopularIds);
  return list;
}

// The token must match exactly, case included: "japji" finds entry 2, "Japji" and an empty token
// find none. The pointer refers into the shared list of allBanis, so the caller must not delete
// it.
const CatalogueEntry* byToken(std::string_view token) {
  const auto& all = allBanis();
  const auto found = std::find_if(all.begin(), all.end(), [token](const CatalogueEntry& entry) {
    return entry.token == token;
  });
  return found == all.end() ? nullptr : &*found;
}

// Searches by number instead of using the id as an index, because the gaps at 20, 37 and 54 shift
// the rows: id 21 stands at position 19. Those three ids give null.
const CatalogueEntry* byId(int id) {
  const auto& all = allBanis();
  const auto found = std::find_if(all.begin(), all.end(),
                                  [id](const CatalogueEntry& entry) { return entry.id == id; });
  return found == all.end() ? nullptr : &*found;
}

}  // namespace Catalogue
