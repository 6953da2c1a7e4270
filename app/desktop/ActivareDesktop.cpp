// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/ActivareDesktop.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef TARVONIX_ARE_XCB
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>
#endif

namespace {

const QString g_sCheieIdPornire = QStringLiteral("desktop-startup-id");
const QString g_sCheieJeton = QStringLiteral("activation-token");
constexpr char g_sVariabilaIdPornire[] = "DESKTOP_STARTUP_ID";
constexpr char g_sVariabilaJeton[] = "XDG_ACTIVATION_TOKEN";

#ifdef TARVONIX_ARE_XCB
xcb_atom_t Atom(xcb_connection_t* pConexiune, const char* sNume) {
  const xcb_intern_atom_cookie_t cerere =
      xcb_intern_atom(pConexiune, false, static_cast<std::uint16_t>(std::strlen(sNume)), sNume);
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> raspuns(
      xcb_intern_atom_reply(pConexiune, cerere, nullptr), &std::free);
  return raspuns ? raspuns->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A value of a start-up notification message: a space would end it, so a
// value that holds one (or a quote or backslash) is quoted and escaped.
QByteArray ValoareMesaj(const QByteArray& sValoare) {
  if (!sValoare.contains(' ') && !sValoare.contains('"') && !sValoare.contains('\\')) return sValoare;
  QByteArray sCitat("\"");
  for (const char c : sValoare) {
    if (c == '"' || c == '\\') sCitat += '\\';
    sCitat += c;
  }
  return sCitat + '"';
}

// Qt 6.4 uses a start-up id only for the first window it shows, and has no
// public call for a window already on screen: the property and the message
// of the start-up notification protocol are sent here, as toolkits do when
// a later launch brings an existing window back.
void AnuntaPornireaX11(QWidget& fereastra, const QByteArray& sId) {
  auto* pX11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!pX11) return;
  xcb_connection_t* pConexiune = pX11->connection();
  const auto fereastraX = static_cast<xcb_window_t>(fereastra.winId());
  const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometrie(
      xcb_get_geometry_reply(pConexiune, xcb_get_geometry(pConexiune, fereastraX), nullptr), &std::free);
  if (!geometrie) return;

  // The window manager matches the window to the launch while the launch
  // is still known, so the property goes before the "remove".
  xcb_change_property(pConexiune, XCB_PROP_MODE_REPLACE, fereastraX, Atom(pConexiune, "_NET_STARTUP_ID"),
                      Atom(pConexiune, "UTF8_STRING"), 8, static_cast<std::uint32_t>(sId.size()), sId.constData());

  // The message, with its closing NUL, in pieces of 20 bytes: the first
  // marked as a beginning, the rest as its continuation.
  const QByteArray sMesaj = "remove: ID=" + ValoareMesaj(sId) + '\0';
  constexpr qsizetype iBucata = sizeof(xcb_client_message_data_t::data8);
  xcb_client_message_event_t eveniment{};
  eveniment.response_type = XCB_CLIENT_MESSAGE;
  eveniment.format = 8;
  eveniment.window = fereastraX;
  eveniment.type = Atom(pConexiune, "_NET_STARTUP_INFO_BEGIN");
  const xcb_atom_t continuare = Atom(pConexiune, "_NET_STARTUP_INFO");
  for (qsizetype i = 0; i < sMesaj.size(); i += iBucata) {
    std::memset(eveniment.data.data8, 0, sizeof(eveniment.data.data8));
    std::memcpy(eveniment.data.data8, sMesaj.constData() + i, std::min(iBucata, sMesaj.size() - i));
    xcb_send_event(pConexiune, false, geometrie->root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                   reinterpret_cast<const char*>(&eveniment));
    eveniment.type = continuare;
  }
  xcb_flush(pConexiune);
}
#endif

}  // namespace

CActivareDesktop CActivareDesktop::DinMediu() {
  return {qEnvironmentVariable(g_sVariabilaIdPornire), qEnvironmentVariable(g_sVariabilaJeton)};
}

void CActivareDesktop::StergeDinMediu() {
  qunsetenv(g_sVariabilaIdPornire);
  qunsetenv(g_sVariabilaJeton);
}

CActivareDesktop CActivareDesktop::DinDatePlatforma(const QVariantMap& date) {
  const auto Text = [&date](const QString& sCheie) {
    const QVariant valoare = date.value(sCheie);
    return valoare.typeId() == QMetaType::QString ? valoare.toString() : QString();
  };
  return {Text(g_sCheieIdPornire), Text(g_sCheieJeton)};
}

QVariantMap CActivareDesktop::DatePlatforma() const {
  QVariantMap date;
  if (!m_sIdPornire.isEmpty()) date.insert(g_sCheieIdPornire, m_sIdPornire);
  if (!m_sJeton.isEmpty()) date.insert(g_sCheieJeton, m_sJeton);
  return date;
}

void CActivareDesktop::AduceInFata(QWidget& fereastra) const {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
#ifdef TARVONIX_ARE_XCB
    if (!m_sIdPornire.isEmpty()) AnuntaPornireaX11(fereastra, m_sIdPornire.toUtf8());
#endif
    fereastra.raise();
    fereastra.activateWindow();
    return;
  }
  const bool bJeton = !m_sJeton.isEmpty();
  if (bJeton) qputenv(g_sVariabilaJeton, m_sJeton.toUtf8());
  fereastra.raise();
  fereastra.activateWindow();
  if (bJeton) qunsetenv(g_sVariabilaJeton);
}
