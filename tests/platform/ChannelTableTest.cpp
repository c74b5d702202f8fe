// Every channel through login, payment and logout. See Trace.h for how the expectations read.
//
// The server is 7 'Oak' and the character 42 'Ann' of level 5. In a login result each key is its own value, and in an
// answer each text is its field's name. The player chooses 6.5, and the server grants the order '81x' of 650.5.

#include <sstream>

#include "ChannelFixture.h"
#include "config/system/GameCfg.h"
#include "platform/PlatformConfig.h"

namespace {

// Bits that a row combines with |, so a further flag needs the next power of two, 8. kFixed |
// kService is 5, for example, and converts to the plain int that Expected holds.
enum Flag {
  kFixed = 1,    // takes fixed amounts only
  kSilent = 2,   // says nothing of a refused order
  kService = 4,  // logs in at the account service
};

// One row of the table. Rows fill the members by position, so the order here must not change
// without the rows. The last three have defaults and may be left off, but only from the end: a row
// that needs its own refused has to write other and accepted as well.
struct Expected {
  const char* tag;
  // What PlatformConfig gives for the tag. Most orders carry the same number, but fgwan_sub (91)
  // orders as 70 and duoku (17) as 10, so the order column spells it out again.
  int number;
  // Goes to start, which puts the app's package in front unless the name is already whole. Traces
  // leave this class out and name others, such as sdk/pptv/SdkUtil, in full.
  const char* javaClass;
  int flags;
  // The file name after "launch_logo_"; an empty one means that the channel has no logo.
  const char* logo;
  // What login and loginDovAnu bring about together, since the trace is taken once after both.
  const char* login;
  // Both expectation and input: resultFor builds the login result from the names in the brackets,
  // and answerLogin derives the answer's id from the number. It must therefore hold one "0/" and,
  // unless the channel has kService, end with the closing bracket. A "connect" shows that the
  // adapter opens the connection itself.
  const char* request;  // while disconnected
  // The second value is the chosen 6.5 in the channel's own unit: 6.5 as it is, 650 for a
  // hundredfold, 65 for a tenfold, 6 when the fraction is cut, and 600 when it is cut before
  // multiplying. Some channels send 0.
  const char* order;
  // Built from the server's answer and not from the player's 6.5. The granted 650.5 shows how a
  // channel passes it on: '650.5' as text, 650.5f as a float, 650 cut to a whole number, and 6 for
  // xm, which gets a hundredth. momo and sougou pass the order '81x' as the number 81.
  const char* pay;
  // The order of the words counts: most channels that do both leave the game before they log out
  // of the SDK, while momo does it the other way round.
  const char* logout;
  // Entries read "name: trace;" and must stand in the order in which otherEvents fires them, as
  // the whole text is compared. An event without an entry must do nothing, apart from a forum that
  // opens the browser.
  const char* other = "";  // every other event that does something, by name
  // After a good answer the login window closes and a message without fields goes out.
  const char* accepted = "closeLogin 1/11[]";
  // After a refusal a box appears and the login buttons work again, so that the player can have
  // another try.
  const char* refused = "box(提示) buttons+";
};

// For the adapters whose box after a refused login is titled in English. A refused order still
// brings up the box titled 提示, in these rows too.
constexpr const char* kEnglishBox = "box(Error) buttons+";
// The same text as the default of accepted. Rows that replace only refused need it, because a
// member in the middle cannot be skipped.
constexpr const char* kRoles = "closeLogin 1/11[]";
// For channels that take the amount as an int: the .5 of 650.5 is lost.
constexpr const char* kPayWhole = "pay(650,'81x')";
// For channels that take the amount as a float, which keeps the .5. The f in the trace tells it
// from a whole number.
constexpr const char* kPayFloat = "pay(650.5f,'81x')";
// Both bits, 1 | 2 = 3: fixed amounts, and no box after a refused order.
constexpr int kQuiet = kFixed | kSilent;

// clang-format off
constexpr Expected kChannels[] = {
  {"anfan", 99, "sdk/anfan/AnfanGameSdk", kFixed, "anfan.png", "buttons+ login", "connect 0/204[uid,ucid,uuid]",
   "18/21[99,6.5]", "pay('650.5','81x')", "leave logout"},
  {"360", 8, "sdk/qihoo/QiHooGameSdk", 0, "360.png", "login(true,false)", "0/34[code]",
   "18/21[8,6.5]", "getInstance.showProgress('获取Access Token','正在请求应用服务器,请稍候……') 18/19[]",
   "qihooSdkQuit(true)", "forum: qihooSdkBBS(true);", "getInstance.onGotUserInfo('userInfo') closeLogin 1/11[]",
   "getInstance.onGotUserInfo('') box(Error) buttons+"},
  {"pipaw", 54, "sdk/pipaw/SdkGameInfo", kFixed, "pipaw.png", "sdk/pipaw/SdkUtil.runSdkMethod('login')",
   "connect buttons+ 0/128[username,time,session_id]", "18/21[54,6.5]",
   "setOrderId_('81x') setAmount_('650.5') setUserId_('auto') setExtraInfo_('81x') "
   "sdk/pipaw/SdkUtil.runSdkMethod('showPayView')",
   "leave setIsCanCallCLoginRequest_('false')", "lost: setIsCanCallCLoginRequest_('false');"},
  {"pptv", 47, "sdk/pptv/SdkGameInfo", 0, "pptv.png", "sdk/pptv/SdkUtil.runSdkMethod('login')",
   "connect buttons+ 0/120[session_id,username]", "18/21[47,0]",
   "setOrderId_('81x') setRoleId_('42') setServerId_('7') sdk/pptv/SdkUtil.runSdkMethod('showPayView')", "leave"},
  {"xunlei", 60, "sdk/xunlei/SdkGameInfo", kFixed, "xunlei.png", "sdk/xunlei/SdkUtil.runSdkMethod('login')",
   "connect buttons+ 0/134[uid,key]", "18/21[60,6.5]",
   "setAmount_('650.5') setOrderId_('81x') setRoleId_('42') setServerId_('7') "
   "sdk/xunlei/SdkUtil.runSdkMethod('showPayView')",
   "leave setIsCanCallCLoginRequest_('false') sdk/xunlei/SdkUtil.runSdkMethod('logout')",
   "opens: sdk/xunlei/SdkUtil.runSdkMethod('login');"
   "created: setRoleId_('42') setRoleName_('Ann') setServerId_('7') "
   "sdk/xunlei/SdkUtil.runSdkMethod('submitCreateNewRole');"
   "selected: setRoleId_('42') setRoleName_('Ann') setServerId_('7') "
   "sdk/xunlei/SdkUtil.runSdkMethod('submitEnterGame');"
   "lost: setIsCanCallCLoginRequest_('false') sdk/xunlei/SdkUtil.runSdkMethod('logout');"},
  {"fgwan_sub", 91, "com.vdovanu.zorq.sdk.fgwan.A37wanGameSdk", kSilent, "", "login", "connect 0/186[token]",
   "18/21[70,650]", "pay('81x','650.5','Oak')", "leave setIsCanCallCLoginFalse",
   "selected: submitRoleInfo('7','Oak','42','Ann');"},
  {"17173", 20, "sdk/wanwan37/WanWan37GameSdk", kFixed, "", "login", "connect buttons+ 0/72[token,date]",
   "18/21[20,650]", "showPayView('1','金钻',650,1,'81x')", "logout"},
  {"91", 10, "sdk/nineOne/NineOneGameSdk", 0, "", "login", "0/42[uin,session_id]", "18/21[10,6.5]",
   "pay(sdk/nineOne/NineOnePayInfo{amountStr=10;description=81x;priceStr=0.1;productId=123456;productName=金钻;"
   "serial=12346789;})", "leave nineOneSdkQuit(false)", "centre: comeEnterPlatform(0);"},
  {"aiqiyi", 122, "sdk/aiqiyi/AiqiyiGameSdk", 0, "aiqiyi.png", "login", "0/236[uid,time,sign]",
   "18/21[122,6.5]", "pay('42','7','81x')", "onCancell",
   "created: createRole('7');selected: enterGame('7');centre: accountCenter('42','7');"},
  {"anzhi", 14, "com.vdovanu.zorq.sdk.anzhi.AnzhiGameSdk", 0, "anzhi.png", "login",
   "connect 0/50[account_id,session_id]", "18/21[14,6.5]", "pay('81x','650.5')", "leave setIsChangeUserFalse logout",
   "centre: userCenter;"},
  {"aotian", 137, "sdk/aotian/AotianGameSdk", kFixed, "", "login", "connect 0/274[uid,userName,loginSign]",
   "18/21[137,6.5]", kPayWhole, "leave"},
  {"baiduyun", 16, "sdk/baiduyun/BaiduGameSdk", kFixed, "", "0/64[]", "connect 0/62[token]",
   "18/21[16,650]", "ShowPayView('650.5','81x')", "leave"},
  {"baofeng", 130, "sdk/baofeng/BaofengGameSdk", kFixed, "", "login", "0/238[ticket]",
   "18/21[130,6.5]", "pay(650.5f,7,'81x')", "leave"},
  {"bus", 120, "sdk/bus/BusGameSdk", kFixed | kService, "", "buttons-", "0/232[reply]",
   "18/21[120,650]", "pay(650,'81x','Ann')", "leave"},
  {"bykernel", 39, "bykruo/sdk/BYKRuoSdk", kQuiet, "", "Login", "0/100[session_id]",
   "18/21[39,650]", "Pay(650,'81x')", "leave onCancel", "centre: showUserCenter;"},
  {"cooguo", 21, "sdk/cooguo/CooGuoGameSdk", 0, "cooguo.png", "login", "connect buttons+ 0/74[user_id,timestamp,sign]",
   "18/21[21,6.5]", "showFloatView showPayView(7,'Oak',42,'Ann',0,'81x')", "leave"},
  {"coolpad", 124, "sdk/coolpad/CoolpadGameSdk", kFixed | kService, "coolpad_2.png", "buttons-", "0/234[reply]",
   "18/21[124,6.5]", "pay(650,'81x','Ann')", "leave", "account: buttons+ login;",
   "closeLogin 1/11[] getLoginfo('false','','')"},
  {"cw", 9, "cw/CwInterface", kQuiet, "cw.png", "CWShowLoginView", "connect buttons+ 0/36[open_id,token]",
   "18/21[9,6]", "CWShowPayView(650.5f,7,42,'81x')", "leave",
   "created: CWCollectData(2,7,'Ann','42');selected: CWCollectData(1,7,'Ann','42');centre: CWShowCenterView;"
   "forum: changeUser;"},
  {"dianwan", 55, "dianwan/sdk/DianWanSdk", kQuiet, "", "login", "0/130[session_id]",
   "18/21[55,650]", kPayWhole, "leave"},
  {"douwan93", 140, "sdk/douwan93/DouwanGameSdk", kFixed, "", "login", "0/280[sessionid,username]",
   "18/21[140,6.5]", kPayFloat, "logout"},
  {"downjoy", 113, "sdk/downjoy/DownJoyGameSdk", kFixed, "downjoy.png", "login", "connect 0/58[mid,token]",
   "18/21[113,6.5]", kPayFloat, "logout", "centre: showMemberCenter;"},
  {"duoku", 17, "sdk/duoku/DuokuGameSdk", kSilent, "duoku.png", "login", "0/282[user_id,session_id]", "18/21[10,6.5]",
   "pay(sdk/duoku/PayInfo{amountInt=0;cooOrderSerial=81x;exchangeRatio=10;gameProductName=金钻;})", "leave logout"},
  {"elu", 116, "sdk/elu/EluGameSdk", kFixed, "", "buttons+ login", "connect 0/228[username,password]",
   "18/21[116,6.5]", kPayFloat, "leave"},
  {"feiliu", 29, "sdk/feiliu/FeiLiuGameSdk", kFixed, "", "login buttons+", "connect buttons+ 0/86[uuid,sign,timestamp]",
   "18/21[29,650]", "showPayView('岚锋之冕',650,'81x','1元等于10金钻','81x')", "leave logout"},
  {"fgwan", 70, "com.vdovanu.zorq.sdk.fgwan.FgwanGameSdk", kSilent, "", "login", "connect 0/142[token]",
   "18/21[70,6.5]", "pay('81x','650.5','Oak')", "leave", "selected: submitRoleInfo('7','Oak','42','Ann');"},
  {"gfan", 38, "sdk/gfan/GFanGameSdk", 0, "", "login", "connect buttons+ 0/98[token]",
   "18/21[38,0]", "showPayView('81x')", "leave logout", "created: submitNewRole;"},
  {"jolo", 85, "sdk/htc/HtcSdk", kQuiet, "", "login", "0/176[account,sign]", "18/21[85,650]", kPayWhole, "leave"},
  {"huawei", 57, "huawei/sdk/HuaWeiSdk", kQuiet, "", "login", "0/132[token]", "18/21[57,650]", kPayWhole, "leave"},
  {"jinli", 89, "jinli/sdk/JinliSdk", kQuiet, "", "login", "0/184[playid,token]",
   "18/21[89,650]", "pay(650,'81x','Oak')", "leave onCancell"},
  {"jinshan", 24, "jinshan/JinShanSdk", kQuiet, "jinshan.png", "isLogin login", "0/76[uid,token]",
   "18/21[24,650]", "pay('81x',650,28,7,'Oak')", "leave logout"},
  {"kugou", 32, "sdk/kugou/SdkGameInfo", 0, "", "sdk/kugou/SdkUtil.runSdkMethod('login')",
   "connect buttons+ 0/90[username,time]", "18/21[32,6.5]",
   "setOrderId_('81x') sdk/kugou/SdkUtil.runSdkMethod('showPayView')",
   "leave setServerId_('7') sdk/kugou/SdkUtil.runSdkMethod('logout')",
   "verified: setServerId_('7');created: setRoleId_('42');"},
  {"kuwo", 46, "kuwo/sdk/KuWoSdk", kQuiet, "kuwo.png", "Login('7')", "0/118[uid,time,sign]",
   "18/21[46,650]", "Pay(650,7,'81x')", "leave", "centre: showUserCenter;"},
  {"leyogame", 33, "sdk/leyou/LeYouSdk", kQuiet, "", "Login", "0/92[session_id]",
   "18/21[33,650]", "Pay(650,'81x')", "leave onCancel", "centre: showUserCenter;"},
  {"liantong", 131, "sdk/liantong/LiantongGameSdk", kFixed, "", "buttons+ login", "connect 0/262[token]",
   "18/21[131,6.5]", kPayWhole, "leave logout", "", "getUID('userId') closeLogin 1/11[]",
   "getUID('userId') box(提示) buttons+"},
  {"lvan", 69, "sdk/lvan/LvAnSdk", kQuiet, "", "login", "0/140[uid,token]",
   "18/21[69,650]", kPayWhole, "leave onCancell", "centre: showUserCenter;"},
  {"m4399", 139, "sdk/m4399/M4399GameSdk", kFixed, "m4399.png", "login", "connect 0/278[uid,token]",
   "18/21[139,6.5]", kPayWhole, "logout", "selected: setServer;"},
  {"dcgame", 78, "sdk/mengcheng/MengChengSdk", kQuiet, "mengcheng.png", "login(7)", "connect 0/166[uid,key,time]",
   "18/21[78,650]", kPayWhole, "leave"},
  {"momo", 109, "momo/MomoGameSdk", kQuiet, "", "login", "connect buttons+ 0/208[uid,token]",
   "18/21[109,6.5]", "pay(650,81)", "logout leave", "centre: update;"},
  {"mopo", 92, "sdk/mopo/MopoGameSdk", kQuiet, "", "login", "connect buttons+ 0/190[skyid,token,uname]",
   "18/21[92,6.5]", "pay('81x','650.5','7','Oak','42','Ann')", "leave"},
  {"moqi", 87, "sdk/moqi/MoqiSdk", kQuiet, "", "isLogin login", "0/180[uin,session]",
   "18/21[87,650]", "pay(650,'81x','Oak')", "leave onCancell"},
  {"mumayi", 45, "sdk/mumayi/SdkGameInfo", kFixed, "", "sdk/mumayi/SdkUtil.runSdkMethod('login')",
   "connect buttons+ 0/116[token,uid]", "18/21[45,6.5]",
   "setServerId_('7') setRoleName_('Ann') setOrderId_('81x') setAmount_('650.5') "
   "sdk/mumayi/SdkUtil.runSdkMethod('showPayView')",
   "leave sdk/mumayi/SdkUtil.runSdkMethod('logout')", "centre: sdk/mumayi/SdkUtil.runSdkMethod('userCenter');"},
  {"muzhiwan", 27, "muzhiwan/MZWPlugin", kFixed, "muzhiwan.png", "SDKLogin", "connect 0/82[token]",
   "connect 18/21[27,6]", "SDKPayment('81x',650)", "leave SDKLogout"},
  {"mzyx", 77, "sdk/mzyx/MzyxGameSdk", 0, "mzyx.png", "buttons+ login('7')", "connect buttons+ 0/164[session]",
   "18/21[77,0]", "pay('7','81x')", "leave logout"},
  {"oppo", 15, "sdk/oppo/CSdkPlugin", kFixed, "", "showLoginView", "connect 0/54[token,secret]",
   "18/21[15,650]", "showPayView(650.5f,'81x')", "leave showLogout", "selected: submitInfo('Oak','Ann',5);"},
  {"ouwan", 19, "sdk/ouwan/OuWanSdk", kQuiet, "ouwan.png", "login", "connect 0/70[uid,time,sign]",
   "18/21[19,650]", "pay(650,7,42,5,'Ann','81x')", "leave logout", "ready: finishMainUI('Ann');centre: showUserCenter;"},
  {"pada", 101, "sdk/pada/PadaGameSdk", kFixed, "", "login", "connect 0/206[appId,roleId,roleToken]",
   "18/21[101,6.5]", kPayWhole, "leave"},
  {"paojiao", 28, "paojiao/sdk/PaoJiaoSdk", kQuiet, "paojiao.png", "login", "0/84[token]", "18/21[28,650]",
   "pay('Oak','Ann','81x',650)", "leave onCancel", "ready: userInfo('Oak','Ann',5);centre: showUserCenter;"},
  {"iyouxi", 72, "sdk/iyouxi/IyouxiGameSdk", kFixed | kService, "iyouxi.png", "", "0/148[reply]",
   "18/21[72,6.5]", "showPayView('81x','650.5')", "leave", "forum: showMoreGames;"},
  {"lenovo", 13, "sdk/lenovo/LenovoGameSdk", kFixed | kService, "", "buttons-", "0/48[reply]", "18/21[13,650]",
   "pay(sdk/lenovo/PayInfo{cpprivateInfo=81x;exorderNo=testpay00001;price=650;waresId=7;})", "leave", "", kRoles,
   kEnglishBox},
  {"mobileMM", 93, "sdk/mm/MmSdk", kFixed | kService, "mm.jpg", "buttons-", "0/194[reply]",
   "18/21[93,650]", kPayWhole, "leave", "", kRoles, kEnglishBox},
#define DOVANU_REST "pay('42','Ann','81x','30')", "leave setIsCanCallCLoginbackFalse", \
   "selected: submitAdInfo('name','7','42');level: dovanusdk/AdPlugin.level('7','name','6','42');" \
   "forum: setIsChangeUserTrue leave setIsCanCallCLoginbackFalse changeUser;lost: setIsCanCallCLoginbackFalse;", \
   "submitAdInfo(0,'name') closeLogin 1/11[]", \
   "submitAdInfo(0,'name') box(提示) buttons+ setIsCanCallCLoginbackFalse changeUser"
  {"dovanusdk", 81, "dovanusdk/DovanuGameSdk", kSilent, "", "login", "connect buttons+ 0/172[token,platform,openid]",
   "18/21[81,0]", DOVANU_REST},
  {"qzmomo", 174, "dovanusdk/DovanuGameSdk", kSilent, "", "login", "connect buttons+ 0/303[token,platform,openid]",
   "18/21[174,0]", DOVANU_REST},
  {"uc", 6, "sdk/uc/UCPlugin", kSilent, "uc.png", "buttons- Login", "buttons+ connect 0/44[sid]",
   "18/21[6,0]", "showPaymentView(0,7,42,'81x','')", "leave Logout",
   "created: ucSdkSubmitExtendData(42,'Ann',5,7,'Oak');selected: ucSdkSubmitExtendData(42,'Ann',5,7,'Oak');"
   "level: ucSdkSubmitExtendData(42,'Ann',5,7,'Oak');"},
  {"saizhong", 132, "sdk/saizhong/SaizhongGameSdk", kFixed | kService, "", "buttons-", "0/266[reply]",
   "18/21[132,650]", kPayWhole, "leave", "", "setUID(33) closeLogin 1/11[]", "setUID(33) box(提示) buttons+"},
  {"wcsk", 115, "sdk/wucaishikong/WucaishikongSdk", kFixed | kService, "", "buttons+", "0/222[reply]",
   "18/21[115,65]", kPayWhole, "leave", "", kRoles, kEnglishBox},
  {"pc", 107, "sdk/pc/PcGameSdk", kFixed, "", "login", "connect 0/212[uid,sessionId]",
   "18/21[107,6.5]", kPayFloat, "leave"},
  {"3g", 48, "sdk/sang/SangSdk", kQuiet, "sang.png", "login", "0/122[session_id,token]",
   "18/21[48,650]", kPayWhole, "leave", "centre: showUserCenter;"},
  {"shiyao", 106, "sdk/shiyao/ShiYaoSdk", kQuiet, "", "login", "0/214[uid,tokenId]",
   "18/21[106,650]", "pay(650,'81x','Ann')", "leave"},
  {"shoumeng", 26, "shoumeng/sdk/ShouMengSdk", kSilent, "", "login", "0/78[uid,session_id]",
   "18/21[26,0]", "pay(7,650,'81x')", "leave"},
  {"shuyou", 136, "sdk/shuyou/ShuyouGameSdk", kFixed, "shuyou.png", "login", "connect 0/272[username,sessionid]",
   "18/21[136,6.5]", kPayFloat, "leave"},
  {"sjwyx", 95, "sdk/sjwyx/SjwyxGameSdk", 0, "", "login", "connect buttons+ 0/196[mid,cpAuthtoken]",
   "18/21[95,0]", "pay('7','42','81x')", "leave", "", "closeLogin 1/11[] getKey('cpSecretKey')"},
  {"snail", 79, "sdk/snail/SnailSdk", kQuiet, "sang.png", "login", "0/178[uid,sessionId]",
   "18/21[79,650]", kPayWhole, "leave onCancel"},
  {"sougou", 18, "sdk/sogou/SogouGameSdk", 0, "sogou.png", "login", "0/68[uid,session_id]",
   "18/21[18,0]", "pay(650,81)", "leave", "centre: changeUser;forum: changeUser;"},
  {"tencent", 126, "sdk/tencent/TencentGameSdk", kFixed, "", "login", "connect buttons+ 0/254[openid]",
   "18/21[126,6.5]", "pay(650,7,'81x')", "leave"},
  {"tiantianwan", 76, "tiantianwan/TiantianwanGameSdk", kFixed, "", "login",
   "connect buttons+ 0/162[username,time,sign]", "18/21[76,6.5]", "pay('42','650.5','7','81x')",
   "leave setIsCanCallCLoginbackFalse", "opens: login;lost: setIsCanCallCLoginbackFalse;"},
  {"tongbutui", 134, "sdk/tongbutui/TongbutuiGameSdk", 0, "", "login", "connect 0/268[session,uid]",
   "18/21[134,6.5]", "pay('81x')", "logout"},
  {"u96", 96, "sdk/u96/U96GameSdk", 0, "", "login", "connect buttons+ 0/202[user_id,session_id]",
   "18/21[96,0]", "pay('7','Ann','81x')", "leave", "selected: count('7','Oak','Ann');"},
  {"untx", 104, "sdk/untx/UntxGameSdk", 0, "", "login", "connect 0/218[user_id]",
   "18/21[104,6.5]", "pay('7','81x')", "leave", "centre: showUserCenter;"},
  {"uxin", 34, "sdk/uxin/UXinGameSdk", 0, "", "login", "connect buttons+ 0/94[open_id]",
   "18/21[34,0]", "showPayView('Ann','81x')", "leave logout", "lost: logout;"},
  {"vivo", 86, "sdk/vivo/VivoGameSdk", kFixed, "", "login", "connect buttons+ 0/168[token,open_id]",
   "18/21[86,6.5]", "pay('650.5','81x')", "leave setIsCanCallCLoginbackFalse setIsSwitchAccountTrue",
   "opens: login;lost: setIsCanCallCLoginbackFalse;"},
  {"wdj", 7, "sdk/wdj/WdjGameSdk", kFixed, "wdj.png", "login", "0/40[uid,token]", "18/21[7,6.5]",
   "pay(sdk/wdj/PayInfo{appName=岚锋之冕;outTradeNo=81x;productName=金钻;productPrice=650.5;})", "leave wdjSdkQuit"},
  {"xdwan", 25, "sdk/xdwan/XdwanPlugin", 0, "", "login", "connect buttons+ 0/80[uid,time,sign]",
   "18/21[25,0]", "showPayView(7,'Ann',5,'81x')", "leave", "selected: setServerInfo(7,'Ann',5);"},
  {"xm", 11, "sdk/xiaomi/XiaoMiSdk", kFixed, "mi.png", "Login", "connect buttons+ 0/38[uid,session_id]",
   "18/21[11,600]", "ShowPayView(6,7,42,0,0,5,'','Oak','Ann','81x')", "leave Logout"},
  {"yxduo", 31, "yxduo/sdk/YXDuoSdk", kQuiet, "", "login", "0/88[token,appid]",
   "18/21[31,0]", "pay(650,'Oak','81x')", "leave onCancel"},
  {"yxpaijianguo", 65, "sdk/yxpai/YxpaiGameSdk", kFixed, "", "login", "connect buttons+ 0/136[uid,token,channel_id]",
   "18/21[65,6.5]", "pay('7','Oak','42','81x','650.5')", "leave setIsCanCallCLoginFalse",
   "opens: login;lost: setIsCanCallCLoginFalse;"},
  {"yy", 121, "sdk/yy/YySdk", kSilent, "yy.png", "login", "0/230[ssid,account,time]",
   "18/21[121,0]", "pay(7,42,650,'81x','Ann')", "leave onCancell",
   "created: createRole('Ann');selected: enterGameServer(7,42,'Ann');level: levelChange('Ann',6);centre: userCenter;"},
  {"zhuodong", 138, "sdk/zhuodong/ZhuodongGameSdk", 0, "", "login", "connect 0/276[token,uid]",
   "18/21[138,6.5]", "pay('81x')", "leave", "start: unZipData;selected: onEnterGame;"},
};

// Tags with a number for which no channel is set up. A tag that gets an adapter has to move to
// kChannels, since the last test expects no trace at all from the tags here.
constexpr std::pair<const char*, int> kWithoutAdapter[] = {
  {"yxpaialipay", 64}, {"mycard", 37}, {"google_fanti", 42}, {"taomi", 73}, {"taomi_google", 74}, {"play168", 75},
  {"play168_google", 71}, {"shuolajiao", 83}, {"pubgame", 84}, {"xmycard", 90}, {"xmycard_google", 94},
  {"efferme", 110}, {"luckystar", 108}, {"efun", 40}, {"winner", 114}, {"winner_google", 100}, {"52fun", 117},
  {"tw177", 123}, {"gamedog", 127},
};
// clang-format on

class ChannelTable : public test::ChannelFixture {
 protected:
  /// Has the keys that the expected request names, and those that let a login go on.
  static ChannelResult resultFor(const std::string& request) {
    ChannelResult result{{"success", "1"}, {"type", "1"}};
    // Skips the words before the bracket. In "0/34[code]" the bracket is at 4, so the keys start
    // at 5.
    const std::size_t open = request.find('[') + 1;
    // Leaves out the closing bracket: "0/34[code]" has 10 characters, and 10 - 5 - 1 = 4 gives
    // "code".
    std::istringstream keys(request.substr(open, request.size() - open - 1));
    // As each value equals its key, the trace shows which key the adapter read for which field. A
    // wrong key or a swapped pair would change the text in the brackets.
    for (std::string key; std::getline(keys, key, ',');) result[key] = key;
    return result;
  }

  /// The answer's id follows the request's.
  std::string answerLogin(const std::string& request, int errorCode) {
    // Searching for "0/" passes over words such as "connect buttons+", and stoi stops at the
    // bracket. "connect 0/204[uid,ucid,uuid]" gives 204 and so the answer 205.
    const int id = std::stoi(request.substr(request.find("0/") + 2)) + 1;
    const auto answer = findMessage(MessageDirection::ToClient, 0, id)->create();
    FlatVisitor filler;
    // A text that the adapter hands on can be recognised by its field's name, such as 'userInfo'
    // in the row of 360 or 'userId' in that of liantong.
    filler.onText = [](const char* name, std::string& value) { value = name; };
    // Numbers other than the error code become 33, which is why saizhong expects setUID(33). The
    // name is compared as a std::string because == on two const char* would compare addresses.
    filler.onNumber = [&](const char* name, int& value) { value = name == std::string("errorCode") ? errorCode : 33; };
    answer->visitFields(filler);
    // The message is passed on by reference as the type that create made, so its handler gets all
    // of its fields.
    return receive(std::move(*answer));
  }

  // Takes one channel from the login button to the server's answer. It relies on start having set
  // game.connected to false, as the request column is written for a game without a connection.
  // Each step takes the trace, so nothing runs over into the next.
  void checkLogin(const Expected& channel) {
    const bool usesService = channel.flags & kService;
    // start cleared this flag before the channel was set up, so a true here comes from the channel
    // itself.
    EXPECT_EQ(manager.isUsePlatformLogin(), usesService);
    manager.login("ann", "secret");
    // Only one of the two entry points should lead to the SDK: the login column of most rows holds
    // a single "login", and a second one would break the match.
    manager.loginDovAnu(nullptr, "ann", "secret");
    EXPECT_EQ(game.take(), channel.login);

    const std::string request = channel.request;
    if (usesService) {
      // With the account service the adapter gets one text instead of a table of keys, and sends
      // it on whole. That is the "reply" in the brackets of these rows.
      manager.loginDovAnuSuccessCallback("reply");
      EXPECT_EQ(game.take(), request);
    } else {
      // The request goes in as a list of keys and must come out again as the message, with the
      // same fields in the same order.
      EXPECT_EQ(loginResult(resultFor(request)), request);
    }
    // Any code but 0 stands for a refusal here. It comes first, so the acceptance below also shows
    // that a refused login can still succeed.
    EXPECT_EQ(answerLogin(request, 9), channel.refused);
    EXPECT_EQ(answerLogin(request, 0), channel.accepted);

    // Looks at the front of the text, so a row such as that of uc, where "buttons+" comes before
    // "connect", is passed over. So are the rows that send without connecting.
    if (request.starts_with("connect") && channel.tag != std::string("ouwan")) {
      // With reachable off, an attempt to connect fails and leaves the game disconnected.
      game.connected = game.reachable = false;
      // Just the attempt may show. For pipaw, whose full request is "connect buttons+ 0/128[...]",
      // even the "buttons+" has to be missing.
      EXPECT_EQ(loginResult(resultFor(request)), "connect") << "nothing is sent without a connection";
      // start resets connected but not reachable, so without this line the payment and the
      // channels that follow would run without a network.
      game.reachable = true;
    }
  }

  // Follows one payment from the chosen amount through the order to the server's refusal and then
  // its grant.
  void checkPayment(const Expected& channel) {
    // The comparison with 0 turns the masked bit into a bool.
    EXPECT_EQ(manager.isFixedPay(), (channel.flags & kFixed) != 0);
    // Disconnects once more, since the login has usually left a connection. An adapter that
    // connects before it orders then shows it, as muzhiwan does with "connect 18/21[27,6]".
    game.connected = false;
    manager.pay(6.5f);
    EXPECT_EQ(game.take(), channel.order);
    // The & binds more tightly than the ?:, so the flag is tested before a text is chosen. After
    // the refusal no pay call may appear in the trace either.
    EXPECT_EQ(answerOrder(3), channel.flags & kSilent ? "" : "box(提示)");
    // Error code 0 grants the order '81x' of 650.5. For 360 this does not open the payment yet: it
    // shows a progress message and sends another request, 18/19.
    EXPECT_EQ(answerOrder(0), channel.pay);
  }

  // Fires every remaining event in a fixed order and joins the traces of those that did something.
  // A channel that reacts to user centre and forum alike, such as sougou, gives "centre:
  // changeUser;forum: changeUser;".
  std::string otherEvents() {
    using Manager = AndroidPlatFormManage;
    // std::function takes a pointer to a member function and calls it on the manager it is given.
    // Events that need an argument are wrapped in a lambda. The level event passes 6 while the
    // character is at 5, which shows whether a channel uses the new level, like yy, or the
    // character's own, like uc.
    const std::pair<const char*, std::function<void(Manager&)>> events[] = {
        {"start", &Manager::unZipData},
        {"opens", [](Manager& it) { it.initLogin(); }},
        {"ready", &Manager::finishMainUI},
        {"account", &Manager::platformAccountLogin},
        {"verified", &Manager::gameServerAckVerifyServerInfoCallback},
        {"created", &Manager::gameAckCreateRoleCallback},
        {"selected", &Manager::gameAckSelectRoleCallback},
        {"level", [](Manager& it) { it.gameAckNotifyLevelUpCallback(6); }},
        {"centre", &Manager::comingUserCenter},
        {"forum", &Manager::comingBBS},
        {"lost", &Manager::gameServerDisConnectionCallback},
    };
    std::string all;
    for (const auto& [name, event] : events) {
      event(manager);
      // Taken after each event, so that a trace is filed under the event that caused it.
      const std::string trace = game.take();
      // A forum that just opens the browser is no special trait of a channel, so it is dropped
      // here and no row mentions it. An openBrowser from another event would still be reported.
      const bool isOfficialForum = name == std::string("forum") && trace.find("openBrowser") != std::string::npos;
      if (!trace.empty() && !isOfficialForum) all += fmt::format("{}: {};", name, trace);
    }
    return all;
  }
};

// Every row goes through the same manager and the same traced game, so anything a channel leaves
// behind can show up in the next one. The steps follow a player's session, and the SCOPED_TRACE
// adds the tag to each failure.
TEST_F(ChannelTable, EveryChannelLogsInPaysReportsAndLogsOut) {
  // Turns up as productId=123456 in the row of channel 91.
  GameCfg::channelProductID = "123456";
  for (const Expected& channel : kChannels) {
    SCOPED_TRACE(channel.tag);
    EXPECT_EQ(PlatformConfig::getPlatformTag(channel.tag), channel.number);
    // Has to come before the checks: it sets up the channel, forgets the connection and empties
    // the trace.
    start(channel.tag, channel.javaClass);
    // *channel.logo is the first character, which is zero for an empty text. "anfan.png" becomes
    // "launch_logo_anfan.png", and an empty logo is expected to stay empty.
    EXPECT_EQ(manager.getPlatformLogoName(), *channel.logo ? std::string("launch_logo_") + channel.logo : "");
    checkLogin(channel);
    checkPayment(channel);
    // Runs before the logout, which has a column of its own. Its last event is the lost
    // connection.
    EXPECT_EQ(otherEvents(), channel.other);
    manager.logout();
    EXPECT_EQ(game.take(), channel.logout);
  }
}

// Grants an order and fires the other events without a character, for which adapters must not make
// up an id or a name.
TEST_F(ChannelTable, NoChannelSpeaksOfACharacterThatIsNotThere) {
  // Once is enough for the whole loop, as start does not bring the character back. Other tests get
  // a fixture of their own.
  game.mainRole.reset();
  for (const Expected& channel : kChannels) {
    start(channel.tag, channel.javaClass);
    // C++ leaves open which of the two calls runs first. That does no harm, as the check below
    // looks for pieces anywhere in the text.
    const std::string trace = answerOrder(0) + otherEvents();
    // The names belong to calls that describe the character, such as setRoleId_ and setRoleName_.
    // The last piece catches an id of 0 passed as text: pay('42','Ann',...) would turn into
    // pay('0',... without a character.
    for (const char* made : {"finishMainUI", "userInfo", "submitAdInfo", "setRole", "'0','"}) {
      EXPECT_THAT(trace, testing::Not(testing::HasSubstr(made))) << channel.tag;
    }
  }
}

// Such a tag must be known by its number and yet do nothing at any step, without failing.
TEST_F(ChannelTable, TheOtherTagsHaveNumbersAndNoAdapter) {
  for (const auto& [tag, number] : kWithoutAdapter) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(PlatformConfig::getPlatformTag(tag), number);
    // No Java class is given, since no call to Java is expected.
    start(tag);
    manager.login("ann", "secret");
    manager.pay(6);
    manager.logout();
    // No trace was taken after login, pay and logout, so this one comparison covers them along
    // with the granted order and the other events. A forum that opens the browser is still
    // allowed, as otherEvents leaves it out.
    EXPECT_EQ(answerOrder(0) + otherEvents(), "");
    EXPECT_FALSE(manager.isOverseaUseFixedPay());
  }
  constexpr std::size_t kTestedElsewhere = 2;  // raw and common
  // Keeps the tables complete: a tag added to PlatformConfig without a row in one of them makes
  // the sums differ. A row listed twice would upset the count as well.
  EXPECT_EQ(PlatformConfig::tags().size(), std::size(kChannels) + std::size(kWithoutAdapter) + kTestedElsewhere);
}

}  // namespace
