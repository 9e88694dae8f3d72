#include "device/adverts.h"

#include <cstdio>

#include "core/game_system.h"
#include "core/saved_index.h"
#include "device/device.h"
#include "platform/log.h"

// This build talks to no advert network: the host has neither the
// interstitial nor the house-advert plug-in, so no advert object is ever
// created. Requests still count in the system record by their thresholds; an
// advert that would be due is logged and the game goes on at once.

void Adverts::advert_init() {
  m_PhaseTarvoAds = PhaseTarvoAds::Stop;
  m_ErrorTarvoAds = ErrorTarvoAds::None;
  m_TypeTarvoAds = TypeTarvoAds::Save;
  m_IsEnableAds = false;
  m_IsCreateAds = false;
  m_IsShowingAds = false;
  m_IsOnlineAds = false;
  shown_requests = 0;
}

void Adverts::advert_frame_step() { UpdateTarvoAds(); }

void Adverts::CreateTarvoAds() {
  if (m_IsCreateAds) return;
  m_PhaseTarvoAds = PhaseTarvoAds::Create;
  m_IsEnableAds = true;
  m_IsCreateAds = true;
}

void Adverts::DisableTarvoAds() { m_IsEnableAds = false; }

const Adverts::TarvoAdsData* Adverts::GetTarvoAdsData(const std::array<TarvoAdsData, 4>& tbl, int kind) {
  for (const auto& row : tbl)
    if (row.Type == kind) return &row;
  return nullptr;
}

bool Adverts::IsEnableInternet() { return g.device.binding.netWorkCheck() != 0; }

bool Adverts::IsShowingTarvoAdmob(int) const { return false; }

bool Adverts::IsAdloadTarvoAdmob(int) {
  // No interstitial object exists here, so none is ever loaded.
  return false;
}

bool Adverts::IsOnlineTarvoAds(int kind) {
  if (!IsEnableInternet()) return false;
  return IsAdloadTarvoAdmob(kind);
}

bool Adverts::IsShowAds(int kind, bool online) {
  const TarvoAdsData* row = GetTarvoAdsData(m_TarvoAdmobDataTbl, kind);
  if (!row) return false;
  const bool alternate = g.gameLibWork.scr_flg[flg::kAlternateAdverts] != 0;
  const int32_t threshold =
      alternate ? (online ? row->CntOnline2 : row->CntOffline2) : (online ? row->CntOnline : row->CntOffline);
  if (threshold <= 0) return false;
  int8_t& counter = g.gameLibWork.sys_save[row->SaveIdx];
  counter = static_cast<int8_t>(counter + 1);
  if (counter < threshold) return false;
  counter = 0;
  return true;
}

int Adverts::RequestShowTarvoAds(int kind) {
  if (!m_IsEnableAds) return 0;
  const bool online = IsOnlineTarvoAds(kind);
  if (IsShowAds(kind, online)) {
    m_TypeTarvoAds = kind;
    m_IsOnlineAds = online;
    m_PhaseTarvoAds = PhaseTarvoAds::RequestShow;
  }
  return 1;
}

void Adverts::UpdateTarvoAds() {
  if (!m_IsEnableAds) return;
  switch (m_PhaseTarvoAds) {
    case PhaseTarvoAds::Create:
      plat::log_once("adverts-none", "adverts: no advert network on this platform; occasions are counted only",
                     plat::LogLevel::Info);
      m_PhaseTarvoAds = PhaseTarvoAds::Active;
      break;
    case PhaseTarvoAds::RequestShow:
      // Nothing to show: the advert is logged and the frame goes on, so the
      // keys are never held back for it.
      ++shown_requests;
      {
        // Written into the frame's own buffer: an advert falls due on a
        // battle's results every few battles, and a frame allocates nothing.
        char line[96];
        std::snprintf(line, sizeof line, "adverts: an advert of kind %d is due; none is shown on this platform",
                      m_TypeTarvoAds);
        plat::log_info(line);
      }
      m_IsShowingAds = false;
      m_PhaseTarvoAds = PhaseTarvoAds::Active;
      break;
    case PhaseTarvoAds::WaitShow:
      m_IsShowingAds = false;
      m_PhaseTarvoAds = PhaseTarvoAds::Active;
      break;
    default:
      break;
  }
}
