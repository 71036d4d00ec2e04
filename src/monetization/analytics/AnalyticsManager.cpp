#include "monetization/analytics/AnalyticsManager.h"

#include <atomic>

#include "monetization/analytics/AdjustAnalyticsNetwork.h"
#include "monetization/analytics/AppMetricaAnalyticsNetwork.h"
#include "monetization/analytics/FirebaseAnalyticsNetwork.h"
#include "monetization/analytics/FirebaseVuvizuCampaign.h"

namespace qv {
namespace {

// The unique_ptrs own the networks; the vectors hold plain pointers into them and must be rebuilt
// or dropped whenever the owners are replaced.
struct Networks {
  std::unique_ptr<FirebaseAnalyticsNetwork> firebase;
  std::unique_ptr<AppMetricaAnalyticsNetwork> appMetrica;
  std::unique_ptr<AdjustAnalyticsNetwork> adjust;
  std::unique_ptr<FirebaseVuvizuCampaign> vuvizu;
  std::vector<IAnalyticsInitialization*> InitializableNetworks;
  std::vector<IAnalyticsEventsService*> EventsNetworks;
  std::vector<IAnalyticsAdRevenueService*> RevenueNetworks;
};

Networks& analyticsNetworks() {
  static Networks n;
  return n;
}

// Set after the networks are made (release), read before they are used (acquire).
std::atomic<bool> initialized{false};

}  // namespace

void AnalyticsManager::Initialize() {
  if (initialized.load(std::memory_order_acquire)) return;
  Networks& n = analyticsNetworks();
  n.firebase = std::make_unique<FirebaseAnalyticsNetwork>();
  n.appMetrica = std::make_unique<AppMetricaAnalyticsNetwork>();
  n.adjust = std::make_unique<AdjustAnalyticsNetwork>();
  n.vuvizu = std::make_unique<FirebaseVuvizuCampaign>();
  n.InitializableNetworks = {n.firebase.get(), n.adjust.get()};
  n.EventsNetworks = {n.appMetrica.get(), n.firebase.get()};
  n.RevenueNetworks = {n.firebase.get(), n.vuvizu.get(), n.adjust.get(), n.appMetrica.get()};
  for (IAnalyticsInitialization* network : n.InitializableNetworks) network->Initialize();
  initialized.store(true, std::memory_order_release);
}

bool AnalyticsManager::Initialized() { return initialized.load(std::memory_order_acquire); }

void AnalyticsManager::SendEvent(const std::string& eventName) {
  if (!Initialized()) return;
  for (IAnalyticsEventsService* network : analyticsNetworks().EventsNetworks) network->SendEvent(eventName);
}

void AnalyticsManager::SendEvent(const std::string& eventName, const EventParameters& parameters) {
  if (!Initialized()) return;
  for (IAnalyticsEventsService* network : analyticsNetworks().EventsNetworks) network->SendEvent(eventName, parameters);
}

void AnalyticsManager::SendAppMetricaEvent(const std::string& eventName, const std::vector<std::string>& parameters) {
  if (!Initialized()) return;
  analyticsNetworks().appMetrica->SendEvent(eventName, parameters);
}

void AnalyticsManager::SendAppMetricaEvent(const std::string& eventName, const std::string& json) {
  if (!Initialized()) return;
  analyticsNetworks().appMetrica->SendJsonEvent(eventName, json);
}

void AnalyticsManager::ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) {
  if (!Initialized()) return;
  for (IAnalyticsAdRevenueService* network : analyticsNetworks().RevenueNetworks) network->ReportAdRevenue(adRevenueInfo);
}

const std::vector<IAnalyticsInitialization*>& AnalyticsManager::InitializableNetworks() {
  return analyticsNetworks().InitializableNetworks;
}

void AnalyticsManager::ResetForLaunch() {
  initialized.store(false, std::memory_order_release);
  analyticsNetworks() = Networks{};
}

}  // namespace qv
