/*
 * Holds the table that pairs channel tags with server numbers, and a registry that turns a tag
 * into a platform adapter. The two are independent: a tag may have a number without an adapter,
 * and registering an adapter does not touch the table. The registry fills while static
 * initialisers run, as ChannelAdapter objects are constructed, so create() finds an adapter only
 * once its file's statics have been set up.
 */
#include "platform/PlatformConfig.h"

#include <map>

#include "platform/AndroidPlatFormInterface.h"

namespace {

// Two names for the optional third field of an entry, which has three states: true, false and
// absent. Only "qzmomo" says false outright; entries that leave the field out do not override the
// setting at all, so false and absent must not be merged.
constexpr bool kOwnAccounts = true;
constexpr bool kChannelAccounts = false;

// clang-format off
constexpr ChannelTag kTags[] = {
    {"raw", 0, kOwnAccounts},          {"uc", 6},                         {"wdj", 7},
    {"360", 8},                        {"cw", 9},                         {"91", 10},
    {"xm", 11},                        {"lenovo", 13, kOwnAccounts},      {"anzhi", 14},
    {"oppo", 15},                      {"baiduyun", 16},                  {"duoku", 17},
    {"sougou", 18},                    {"ouwan", 19},                     {"17173", 20},
    {"cooguo", 21},                    {"jinshan", 24},                   {"xdwan", 25},
    {"shoumeng", 26},                  {"muzhiwan", 27},                  {"paojiao", 28},
    {"feiliu", 29},                    {"yxduo", 31},                     {"kugou", 32},
    {"leyogame", 33},                  {"uxin", 34},                      {"gfan", 38},
    {"bykernel", 39},                  {"mumayi", 45},                    {"kuwo", 46},
    {"pptv", 47},                      {"3g", 48},                        {"pipaw", 54},
    {"dianwan", 55},                   {"huawei", 57},                    {"xunlei", 60},
    {"yxpaijianguo", 65},              {"lvan", 69},                      {"fgwan", 70},
    {"iyouxi", 72, kOwnAccounts},      {"tiantianwan", 76},               {"mzyx", 77},
    {"dcgame", 78},                    {"snail", 79},                     {"dovanusdk", 81},
    {"jolo", 85},                      {"vivo", 86},                      {"moqi", 87},
    {"jinli", 89},                     {"fgwan_sub", 91},                 {"mopo", 92},
    {"mobileMM", 93, kOwnAccounts},    {"sjwyx", 95},                     {"u96", 96},
    {"anfan", 99},                     {"pada", 101},                     {"untx", 104},
    {"shiyao", 106},                   {"pc", 107},                       {"momo", 109},
    {"downjoy", 113},                  {"wcsk", 115, kOwnAccounts},       {"elu", 116},
    {"bus", 120, kOwnAccounts},        {"yy", 121},                       {"aiqiyi", 122},
    {"coolpad", 124, kOwnAccounts},    {"tencent", 126},                  {"baofeng", 130},
    {"liantong", 131},                 {"saizhong", 132, kOwnAccounts},   {"tongbutui", 134},
    {"shuyou", 136},                   {"aotian", 137},                   {"zhuodong", 138},
    {"m4399", 139},                    {"douwan93", 140},                 {"qzmomo", 174, kChannelAccounts},
    {"common", 1000},

    // These have a number and no adapter.
    {"mycard", 37},                    {"efun", 40},                      {"google_fanti", 42},
    {"yxpaialipay", 64},               {"play168_google", 71},            {"taomi", 73},
    {"taomi_google", 74},              {"play168", 75},                   {"shuolajiao", 83},
    {"pubgame", 84},                   {"xmycard", 90},                   {"xmycard_google", 94},
    {"winner_google", 100},            {"luckystar", 108},                {"efferme", 110},
    {"winner", 114},                   {"52fun", 117},                    {"tw177", 123},
    {"gamedog", 127},
};
// clang-format on

std::map<std::string, ChannelAdapter::Factory, std::less<>>& factories() {
  // A function-local static is built on first use. Adapters register from static initialisers in
  // several source files, whose relative order is unspecified, so a plain global map could be used
  // before its construction.
  static std::map<std::string, ChannelAdapter::Factory, std::less<>> byTag;
  return byTag;
}

}  // namespace

std::span<const ChannelTag> PlatformConfig::tags() { return kTags; }

int PlatformConfig::getPlatformTag(const std::string& tag) {
  // Spaces go before the comparison: " u c" becomes "uc" and gives 6. Other white space stays and
  // makes the tag unknown.
  const std::string wanted = trim(tag);
  // The match is exact and case-sensitive, so "UC" gives 0 and "mobileMM" needs its capitals. If a
  // tag stood here twice, the first entry would win.
  for (const ChannelTag& entry : kTags) {
    if (entry.tag == wanted) return entry.number;
  }
  return 0;
}

std::string PlatformConfig::trim(std::string text) {
  std::erase(text, ' ');
  return text;
}

ChannelAdapter::ChannelAdapter(const std::string& tag, Factory factory) {
  // emplace keeps the existing entry, so a second registration of the same tag is dropped
  // silently.
  factories().emplace(tag, std::move(factory));
}

std::unique_ptr<AndroidPlatFormInterface> ChannelAdapter::create(std::string_view tag) {
  // The map's std::less<> lets a string_view be looked up without building a string. The tag is
  // not trimmed here, unlike in getPlatformTag, so a tag with a stray space has a number but finds
  // no adapter.
  const auto found = factories().find(tag);
  // The factory runs on each call, so every caller owns a new adapter with fresh state.
  return found == factories().end() ? nullptr : found->second();
}
