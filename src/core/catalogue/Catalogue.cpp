#include "core/catalogue/Catalogue.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/catalogue/NameSpelling.h"

namespace Catalogue {
namespace {

struct Row {
  int id;
  std::string_view token;
  std::string_view nameUni;
};

// The catalogue in its order. Numbers 20, 37 and 54 are not used.
constexpr std::array<Row, 104> kCatalogue{{
    {1, "gurmantar", "ਗੁਰ ਮੰਤ੍ਰ"},
    {2, "japji", "ਜਪੁਜੀ ਸਾਹਿਬ"},
    {3, "shabadhazare", "ਸ਼ਬਦ ਹਜ਼ਾਰੇ"},
    {4, "jaap", "ਜਾਪੁ ਸਾਹਿਬ"},
    {5, "shabadhazare10", "ਸ਼ਬਦ ਹਜ਼ਾਰੇ ਪਾਤਿਸ਼ਾਹੀ ੧੦"},
    {6, "svaiye", "ਤ੍ਵ ਪ੍ਰਸਾਦਿ ਸਵੱਯੇ (ਸ੍ਰਾਵਗ ਸੁੱਧ)"},
    {7, "svaiyedeenan", "ਤ੍ਵ ਪ੍ਰਸਾਦਿ ਸਵੱਯੇ (ਦੀਨਨ ਕੀ)"},
    {8, "akaalustatchaupai", "ਅਕਾਲ ਉਸਤਤ ਚੌਪਈ"},
    {9, "chaupai", "ਬੇਨਤੀ ਚੌਪਈ ਸਾਹਿਬ"},
    {10, "anand", "ਅਨੰਦੁ ਸਾਹਿਬ"},
    {11, "lavaa", "ਲਾਵਾਂ"},
    {12, "athchandichariter", "ਅਥ ਚੰਡੀਚਰਿਤ੍ਰ"},
    {13, "chandidivar", "ਚੰਡੀ ਦੀ ਵਾਰ"},
    {14, "kuchji", "ਕੁਚਜੀ"},
    {15, "suchji", "ਸੁਚਜੀ"},
    {16, "gunvanti", "ਗੁਣਵੰਤੀ"},
    {17, "funhem5", "ਫੁਨਹੇ ਮਹਲਾ ੫"},
    {18, "chaubole", "ਚਉਬੋਲੇ"},
    {19, "shastarnaammala", "ਸ਼ਸਤ੍ਰ ਨਾਮ ਮਾਲਾ"},
    {21, "rehras", "ਰਹਰਾਸਿ ਸਾਹਿਬ"},
    {22, "aarti", "ਆਰਤੀ"},
    {23, "sohila", "ਸੋਹਿਲਾ ਸਾਹਿਬ"},
    {24, "ardas", "ਅਰਦਾਸ"},
    {25, "bhagautiastotr", "ਸ੍ਰੀ ਭਗਉਤੀ ਅਸਤੋਤ੍ਰ (ਪੰਥ ਪ੍ਰਕਾਸ਼)"},
    {26, "bhagautiastotrhazoor", "ਸ੍ਰੀ ਭਗਉਤੀ ਅਸਤੋਤ੍ਰ (ਸ੍ਰੀ ਹਜ਼ੂਰ ਸਾਹਿਬ)"},
    {27, "baarehmaha", "ਬਾਰਹ ਮਾਹਾ ਮਾਂਝ"},
    {28, "baarehmahasvaye", "ਬਾਰਹ ਮਾਹਾ ਸਵੈਯਾ"},
    {29, "akalustat", "ਅਕਾਲ ਉਸਤਤ"},
    {30, "salokm9", "ਸਲੋਕ ਮਹਲਾ ੯"},
    {31, "sukhmani", "ਸੁਖਮਨੀ ਸਾਹਿਬ"},
    {32, "sukhmana", "ਸੁਖਮਨਾ ਸਾਹਿਬ"},
    {33, "bavanakhree", "ਬਾਵਨ ਅਖਰੀ"},
    {34, "sidhgosht", "ਸਿਧ ਗੋਸਟਿ"},
    {35, "dhakhnioankar", "ਦਖਣੀ ਓਅੰਕਾਰੁ"},
    {36, "dukhbhanjani", "ਦੁਖ ਭੰਜਨੀ ਸਾਹਿਬ"},
    {38, "raagmala", "ਰਾਗ ਮਾਲਾ"},
    {39, "baavanakhrikabirjee", "ਬਾਵਨ ਅਖਰੀ ਕਬੀਰ ਜੀਉ ਕੀ"},
    {40, "ghorrian", "ਘੋੜੀਆ"},
    {41, "karhalai", "ਕਰਹਲੇ"},
    {42, "birharre", "ਬਿਰਹੜੇ"},
    {43, "patteelikhee", "ਪਟੀ ਲਿਖੀ"},
    {44, "patteem3", "ਪਟੀ ਮਹਲਾ ੩"},
    {45, "ruteem5", "ਮਹਲਾ ੫ ਰੁਤੀ"},
    {46, "sadd", "ਰਾਮਕਲੀ ਸਦੁ"},
    {47, "thitteekabirjee", "ਥਿੰਤੀ ਕਬੀਰ ਜੀ ਕੰ ੀ"},
    {48, "thitteem1", "ਥਿਤੀ ਮਹਲਾ ੧"},
    {49, "thitteem5", "ਥਿਤੀ ਮਹਲਾ ੫"},
    {50, "vaarkabirjee", "ਗਉੜੀ ਵਾਰ ਕਬੀਰ ਜੀਉ ਕੇ"},
    {51, "vaarsat", "ਬਿਲਾਵਲੁ ਮਹਲਾ ੩ ਵਾਰ ਸਤ"},
    {52, "vanjaara", "ਵਣਜਾਰਾ"},
    {53, "ogardanti", "ਉਗ੍ਰਦੰਤੀ"},
    {55, "sriraag", "ਰਾਗੁ ਸਿਰੀਰਾਗੁ (ਕਬੀਰ ਜੀਉ ਕਾ)"},
    {56, "gauri", "ਰਾਗੁ ਗਉੜੀ"},
    {57, "aasa", "ਰਾਗੁ ਆਸਾ"},
    {58, "gujri", "ਰਾਗੁ ਗੂਜਰੀ"},
    {59, "sorat", "ਰਾਗੁ ਸੋਰਠਿ"},
    {60, "dhanasari", "ਰਾਗੁ ਧਨਾਸਰੀ"},
    {61, "jaitsree", "ਰਾਗੁ ਜੈਤਸਰੀ"},
    {62, "toddee", "ਰਾਗੁ ਟੋਡੀ (ਬਾਣੀ ਭਗਤਾਂ ਕੀ)"},
    {63, "tilang", "ਰਾਗੁ ਤਿਲੰਗ (ਬਾਣੀ ਭਗਤਾ ਕੀ ਕਬੀਰ ਜੀ)"},
    {64, "soohee", "ਰਾਗੁ ਸੂਹੀ"},
    {65, "bilaaval", "ਰਾਗੁ ਬਿਲਾਵਲੁ"},
    {66, "gond", "ਰਾਗੁ ਗੋਂਡ"},
    {67, "ramkali", "ਰਾਗੁ ਰਾਮਕਲੀ (ਸਦੁ)"},
    {68, "maaligauri", "ਰਾਗੁ ਮਾਲੀ ਗਉੜਾ"},
    {69, "maaru", "ਰਾਗੁ ਮਾਰੂ"},
    {70, "kedaara", "ਰਾਗੁ ਕੇਦਾਰਾ"},
    {71, "bhairo", "ਰਾਗੁ ਭੈਰਉ"},
    {72, "basant", "ਰਾਗੁ ਬਸੰਤੁ"},
    {73, "saarang", "ਰਾਗੁ ਸਾਰੰਗ"},
    {74, "malaar", "ਰਾਗੁ ਮਲਾਰ"},
    {75, "kaanra", "ਰਾਗੁ ਕਾਨੜਾ"},
    {76, "prabhaati", "ਰਾਗੁ ਪ੍ਰਭਾਤੀ"},
    {77, "salokkabir", "ਸਲੋਕ ਭਗਤ ਕਬੀਰ ਜੀਉ ਕੇ"},
    {78, "salokfareed", "ਸਲੋਕ ਸੇਖ ਫਰੀਦ ਕੇ"},
    {79, "sirimukhbaakm1a", "ਸਵਯੇ ਸ੍ਰੀ ਮੁਖਬਾਕੵ ਮਹਲਾ ੫ - ੧"},
    {80, "sirimukhbaakm1b", "ਸਵਯੇ ਸ੍ਰੀ ਮੁਖਬਾਕੵ ਮਹਲਾ ੫ - ੨"},
    {81, "svaiyem1", "ਸਵਈਏ ਮਹਲੇ ਪਹਿਲੇ ਕੇ"},
    {82, "svaiyem2", "ਸਵਈਏ ਮਹਲੇ ਦੂਜੇ ਕੇ"},
    {83, "svaiyem3", "ਸਵਈਏ ਮਹਲੇ ਤੀਜੇ ਕੇ"},
    {84, "svaiyem4", "ਸਵਈਏ ਮਹਲੇ ਚਉਥੇ ਕੇ"},
    {85, "svaiyem5", "ਸਵਈਏ ਮਹਲੇ ਪੰਜਵੇ ਕੇ"},
    {86, "siriraagkivaar", "ਸਿਰੀਰਾਗ ਕੀ ਵਾਰ ਮਹਲਾ ੪"},
    {87, "maajhkivaar", "ਵਾਰ ਮਾਝ ਕੀ"},
    {88, "gaurikivaarm4", "ਗਉੜੀ ਕੀ ਵਾਰ ਮਹਲਾ ੪"},
    {89, "gaurikivaarm5", "ਗਉੜੀ ਕੀ ਵਾਰ ਮਹਲਾ ੫"},
    {90, "asadivar", "ਆਸਾ ਦੀ ਵਾਰ"},
    {91, "gujrikivaarm3", "ਗੂਜਰੀ ਕੀ ਵਾਰ ਮਹਲਾ ੩"},
    {92, "gujrikivaarm5", "ਰਾਗੁ ਗੂਜਰੀ ਵਾਰ ਮਹਲਾ ੫"},
    {93, "vadhanskeevaarm4", "ਵਡਹੰਸ ਕੀ ਵਾਰ ਮਹਲਾ ੪"},
    {94, "soratkivaarm4", "ਰਾਗੁ ਸੋਰਠਿ ਵਾਰ ਮਹਲੇ ੪ ਕੀ"},
    {95, "jaitsrikivar", "ਜੈਤਸਰੀ ਕੀ ਵਾਰ"},
    {96, "soohikivaar", "ਵਾਰ ਸੂਹੀ ਕੀ"},
    {97, "bilaavalkivaar", "ਬਿਲਾਵਲੁ ਕੀ ਵਾਰ ਮਹਲਾ ੪"},
    {98, "ramkalikivaarm3", "ਰਾਮਕਲੀ ਕੀ ਵਾਰ ਮਹਲਾ ੩"},
    {99, "ramkalikivaarm5", "ਰਾਮਕਲੀ ਕੀ ਵਾਰ ਮਹਲਾ ੫"},
    {100, "ramkalikivar", "ਰਾਮਕਲੀ ਕੀ ਵਾਰ (ਰਾਇ ਬਲਵੰਡਿ ਤਥਾ ਸਤੈ)"},
    {101, "maarookivaarm3", "ਮਾਰੂ ਵਾਰ ਮਹਲਾ ੩"},
    {102, "vaarmaroodakhnem5", "ਮਾਰੂ ਵਾਰ ਮਹਲਾ ੫ ਡਖਣੇ"},
    {103, "basantkivar", "ਬਸੰਤ ਕੀ ਵਾਰ"},
    {104, "sarangkivaarm4", "ਸਾਰੰਗ ਕੀ ਵਾਰ ਮਹਲਾ ੪"},
    {105, "malaarkivaarm1", "ਵਾਰ ਮਲਾਰ ਕੀ ਮਹਲਾ ੧"},
    {106, "kaanrekivaarm4", "ਕਾਨੜੇ ਕੀ ਵਾਰ ਮਹਲਾ ੪"},
    {107, "anandbhog", "ਅਨੰਦੁ ਸਾਹਿਬ (੬ ਪਉੜੀ)"},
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

constexpr std::array<int, 3> kCatalogueIdsWithScripts{41, 80, 82};
constexpr std::array<int, 7> kNitnemIds{2, 4, 6, 9, 10, 21, 23};
constexpr std::array<int, 4> kPopularIds{22, 30, 31, 90};

std::string romanName(const Row& row) {
  for (const auto& [id, roman] : kRomanNames) {
    if (id == row.id) return std::string(roman);
  }
  return NameSpelling::roman(row.nameUni);
}

std::map<std::string, std::string> scriptsOf(const CatalogueEntry& entry) {
  if (entry.token == "japji") {
    return {{"english", entry.transliteration}, {"hindi", "जपुजी साहिब"},
            {"en", entry.transliteration},      {"hi", "जपुजी साहिब"},
            {"ipa", "d͡ʒəpʊd͡ʒi sɑhɪb"},          {"ur", "جپجیِ ساهب"}};
  }
  const std::string devanagari = NameSpelling::devanagari(entry.nameUni);
  return {{"english", entry.transliteration},
          {"hindi", devanagari},
          {"en", entry.transliteration},
          {"hi", devanagari},
          {"ipa", NameSpelling::ipa(entry.nameUni)},
          {"ur", NameSpelling::urdu(entry.nameUni)}};
}

CatalogueEntry entryOf(const Row& row) {
  CatalogueEntry entry{row.id,
                       std::string(row.token),
                       NameSpelling::asciiFont(row.nameUni),
                       std::string(row.nameUni),
                       romanName(row),
                       std::nullopt};
  return entry;
}

template <std::size_t N>
bool contains(const std::array<int, N>& ids, int id) {
  for (const int candidate : ids) {
    if (candidate == id) return true;
  }
  return false;
}

template <std::size_t N>
std::vector<CatalogueEntry> withScripts(const std::array<int, N>& ids) {
  std::vector<CatalogueEntry> list;
  for (const int id : ids) {
    for (const auto& row : kCatalogue) {
      if (row.id != id) continue;
      CatalogueEntry entry = entryOf(row);
      entry.transliterations = scriptsOf(entry);
      list.push_back(std::move(entry));
    }
  }
  return list;
}

}  // namespace

const std::vector<CatalogueEntry>& allBanis() {
  static const std::vector<CatalogueEntry> list = [] {
    std::vector<CatalogueEntry> entries;
    entries.reserve(kCatalogue.size());
    for (const auto& row : kCatalogue) {
      CatalogueEntry entry = entryOf(row);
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

}  // namespace Catalogue
