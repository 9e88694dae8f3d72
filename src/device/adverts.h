#pragma once
// Interstitial adverts: occasion counters and thresholds (the desktop shows none).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/saved_index.h"

class gameSystem;
struct GameLib;

class Adverts {
 public:
  struct TypeTarvoAds {
    enum : int32_t { Save = 0, BattleResult = 1, MapWarp = 2, TitleRet = 3 };
  };
  struct PhaseTarvoAds {
    enum : int32_t { Stop = 0, Active = 1, Create = 2, RequestShow = 3, WaitShow = 4 };
  };
  struct ErrorTarvoAds {
    enum : int32_t { None = 0, Create = 1, AdUpdate = 2, Adload = 3, Show = 4 };
  };

  struct TarvoAdsData {
    int32_t Type;
    const char* AdID;  // the advert network's unit identifier; "" creates no interstitial
    int32_t SaveIdx;   // system-record byte that counts this kind's requests
    int32_t CntOnline, CntOffline, CntOnline2, CntOffline2;
  };
  // The unit identifiers are settings of the build; this build has none.
  static constexpr std::array<TarvoAdsData, 4> m_TarvoAdmobDataTbl{{
      {TypeTarvoAds::Save, "", sys::kAdvertCounters, 1, 1, 1, 1},
      {TypeTarvoAds::BattleResult, "", sys::kAdvertCounters + 1, 4, 4, 3, 3},
      {TypeTarvoAds::MapWarp, "", sys::kAdvertCounters + 2, 12, 12, 6, 6},
      {TypeTarvoAds::TitleRet, "", sys::kAdvertCounters + 3, 1, 1, 1, 1},
  }};

  explicit Adverts(gameSystem& g) : g(g) {}
  void advert_init();        // InitTarvoAds, once at start-up
  void advert_frame_step();  // UpdateTarvoAds, once per frame

  void CreateTarvoAds();
  void DisableTarvoAds();
  void UpdateTarvoAds();
  // 0 while adverts are not enabled, else 1 (the request was counted); the
  // caller then writes the system record to keep the counter.
  int RequestShowTarvoAds(int kind);
  int SaveRequestShowTarvoAds() { return RequestShowTarvoAds(TypeTarvoAds::Save); }
  int BattleResultRequestShowTarvoAds() { return RequestShowTarvoAds(TypeTarvoAds::BattleResult); }
  int MapWarpRequestShowTarvoAds() { return RequestShowTarvoAds(TypeTarvoAds::MapWarp); }
  void TitleRequestShowTarvoAds() { RequestShowTarvoAds(TypeTarvoAds::TitleRet); }
  bool IsOnlineTarvoAds(int kind);
  bool IsAdloadTarvoAdmob(int kind);
  // Counts one request of the kind; true when an advert is due.
  bool IsShowAds(int kind, bool online);
  bool IsShowingTarvoAds() const { return m_IsEnableAds && m_IsShowingAds; }
  static const TarvoAdsData* GetTarvoAdsData(const std::array<TarvoAdsData, 4>& tbl, int kind);
  bool IsEnableInternet();
  bool IsShowingTarvoAdmob(int kind) const;

  int32_t m_PhaseTarvoAds = PhaseTarvoAds::Stop;
  int32_t m_ErrorTarvoAds = ErrorTarvoAds::None;
  int32_t m_TypeTarvoAds = TypeTarvoAds::Save;
  bool m_IsEnableAds = false;
  bool m_IsCreateAds = false;
  bool m_IsShowingAds = false;
  bool m_IsOnlineAds = false;
  int32_t shown_requests = 0;  // adverts that would have been shown (logged only)

 private:
  gameSystem& g;
};
