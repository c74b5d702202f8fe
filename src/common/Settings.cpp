/*
 * Keeps the client's settings in the engine's key-value store. A getter reads its key from the
 * store, and a setter puts its value there and flushes before it returns. Passwords pass through
 * SecureStorage on both ways, protected before they are stored and revealed after they are read.
 * The one piece of state held here is a login's account and password, which wait in memory until
 * they are kept or dropped.
 */
#include "common/Settings.h"

#include <optional>
#include <utility>

#include <fmt/core.h>

#include "common/SecureStorage.h"
#include "engine/files/UserDefaults.h"

namespace {

engine::UserDefaults& store() { return engine::UserDefaults::shared(); }

// The flush covers the whole store, so it also writes values that were set earlier without one.
// The setters that store an account with its password rely on this.
void save(std::string_view key, engine::Value value) {
  store().set(key, std::move(value));
  store().flush();
}

// A password that cannot be protected is forgotten rather than stored in the clear.
void savePassword(std::string_view key, const std::string& password) {
  // A failure still writes the key, so the password of an earlier account does not stay behind
  // next to the new account name.
  save(key, SecureStorage::protect(password).value_or(""));
}

struct Credentials {
  std::string account;
  std::string password;
};

// Empty unless a login is waiting. The static is made on first use, so it is ready whatever the
// order in which other files initialise theirs.
std::optional<Credentials>& held() {
  static std::optional<Credentials> credentials;
  return credentials;
}

}  // namespace

std::string Settings::getAccount() { return store().getString(Key_Account); }
std::string Settings::getPassword() { return SecureStorage::reveal(store().getString(Key_Password)); }

void Settings::saveAccountAndPassword(const std::string& account, const std::string& password) {
  // Set without a flush, because the one in savePassword writes both. With the order reversed, the
  // account would stay unflushed.
  store().set(Key_Account, account);
  savePassword(Key_Password, password);
}

void Settings::holdAccountAndPassword(const std::string& account, const std::string& password) {
  // The strings are copied, so the caller's need not outlive the call.
  held() = Credentials{account, password};
}

void Settings::keepHeldAccountAndPassword() {
  // The exchange empties the slot before anything is saved, so a second call finds nothing and
  // leaves the store alone.
  if (const std::optional<Credentials> credentials = std::exchange(held(), std::nullopt)) {
    saveAccountAndPassword(credentials->account, credentials->password);
  }
}

// The store is not touched, so the login saved earlier remains.
void Settings::dropHeldAccountAndPassword() { held().reset(); }

std::string Settings::getTouristsAccount() { return store().getString(Key_TouristsAccount); }
std::string Settings::getTouristPassword() { return SecureStorage::reveal(store().getString(Key_TouristsPassword)); }

void Settings::saveTouristsAccount(const std::string& account, const std::string& password) {
  // As with the other account, this must come before savePassword, whose flush writes both.
  store().set(Key_TouristsAccount, account);
  savePassword(Key_TouristsPassword, password);
}

Server Settings::getLastServerInfo() {
  // Fields that are not named here take the defaults of Server. A restored entry therefore has
  // state 0, whatever it had when it was saved.
  return {
      .id = store().getInt(Key_ServerID),
      .viewId = store().getInt(Key_ServerViewID),
      .name = store().getString(Key_ServerName),
      .host = store().getString(Key_ServerIP),
      .port = store().getInt(Key_ServerPort),
  };
}

void Settings::saveLastServerInfo(const Server& server) {
  store().set(Key_ServerID, server.id);
  store().set(Key_ServerViewID, server.viewId);
  store().set(Key_ServerName, server.name);
  store().set(Key_ServerIP, server.host);
  store().set(Key_ServerPort, server.port);
  // One flush for all five values, so it has to stay last.
  store().flush();
}

std::string Settings::getClientVersion() { return store().getString(Key_ClientVersion); }
void Settings::saveClientVersion(const std::string& version) { save(Key_ClientVersion, version); }

bool Settings::getIsShowOtherRole() { return store().getBool(Key_IsShowRole, true); }
void Settings::saveIsShowOtherRole(bool on) { save(Key_IsShowRole, on); }

bool Settings::getIsPlayBackgroundMusic() { return store().getBool(Key_IsPlayBGM, true); }
void Settings::saveIsPlayBackgroundMusic(bool on) { save(Key_IsPlayBGM, on); }

bool Settings::getIsPlaySoundEffect() { return store().getBool(Key_IsPlaySoundEffect, true); }
void Settings::saveIsPlaySoundEffect(bool on) { save(Key_IsPlaySoundEffect, on); }

bool Settings::getElectionDisturbValue() { return store().getBool(Key_ElectionDisturb, false); }
void Settings::saveElectionDisturbValue(bool on) { save(Key_ElectionDisturb, on); }

// The key goes to the store unchanged and shares one key space with the Key_ constants and the
// mount filters. Two screens that choose the same key would share one switch.
bool Settings::getPetEquipQuaState(const std::string& key) { return store().getBool(key, false); }
void Settings::savePetEquipQuaState(const std::string& key, bool on) { save(key, on); }

bool Settings::getMountMaterialQuaState(const std::string& key) { return store().getBool(key, false); }
void Settings::saveMountMaterialQuaState(const std::string& key, bool on) { save(key, on); }

int Settings::getTransationRoleID() { return store().getInt(Key_PurchaseRoleID); }
void Settings::saveTransationRoleID(int roleId) { save(Key_PurchaseRoleID, roleId); }

std::string Settings::getPurchasedTransaction() { return store().getString(Key_PurchaseTransaction); }
void Settings::savePurchasedTransaction(const std::string& transaction) { save(Key_PurchaseTransaction, transaction); }

int Settings::getPurchasedServerID() { return store().getInt(Key_PurchaseServerID); }
void Settings::savePurchasedServerID(int serverId) { save(Key_PurchaseServerID, serverId); }

std::string Settings::getProductPrice() { return store().getString(Key_ProductPrice); }
// Stored as text, in the shortest form that reads back as the same float: 0.99f becomes "0.99",
// not the longer digits of its double value.
void Settings::saveProductPrice(float price) { save(Key_ProductPrice, fmt::format("{}", price)); }

std::string Settings::getSourceTransaction() { return store().getString(Key_SourceTransaction); }
void Settings::saveSourceTransaction(const std::string& transaction) { save(Key_SourceTransaction, transaction); }

std::string Settings::getCurrencyCode() { return store().getString(Key_CurrencyCode); }
void Settings::saveCurrencyCode(const std::string& code) { save(Key_CurrencyCode, code); }

std::string Settings::getUDIDToKeyChain() { return store().getString(Key_UDID); }
void Settings::saveUDIDToKeyChain(const std::string& udid) { save(Key_UDID, udid); }

// The setters above flush by themselves and do not need this call.
void Settings::saveSettings() { store().flush(); }
