// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <xcb/xcb.h>

#include "app/desktop/InstantaUnica.h"
#include "model/memorie/FisierDocument.h"

namespace {

constexpr int g_iAsteptareMs = 30000;

template <typename T>
using CRaspunsXcb = std::unique_ptr<T, decltype(&std::free)>;

// An X server of the test's own, with no window manager: what reaches its
// root window is what a window manager and a launcher would see.
class ServerX {
public:
  ~ServerX() {
    if (m_pConexiune) xcb_disconnect(m_pConexiune);
    m_server.terminate();
    m_server.waitForFinished();
  }

  // Starts the server and waits until it says which display it took.
  bool Porneste() {
    m_server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
    if (!QTest::qWaitFor([this] { return m_server.canReadLine() || m_server.state() == QProcess::NotRunning; },
                         g_iAsteptareMs) ||
        !m_server.canReadLine()) {
      return false;
    }
    m_sEcran = ":" + QString::fromLatin1(m_server.readLine().trimmed());
    m_pConexiune = xcb_connect(m_sEcran.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(m_pConexiune)) return false;
    m_radacina = xcb_setup_roots_iterator(xcb_get_setup(m_pConexiune)).data->root;
    // Start-up notification messages are sent to the root window for those
    // who watch its properties.
    const std::uint32_t masca = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_pConexiune, m_radacina, XCB_CW_EVENT_MASK, &masca);
    xcb_flush(m_pConexiune);
    return true;
  }

  const QString& Ecran() const { return m_sEcran; }

  xcb_atom_t Atom(const char* sNume) {
    const CRaspunsXcb<xcb_intern_atom_reply_t> raspuns(
        xcb_intern_atom_reply(m_pConexiune,
                              xcb_intern_atom(m_pConexiune, false, static_cast<std::uint16_t>(std::strlen(sNume)), sNume),
                              nullptr),
        &std::free);
    return raspuns ? raspuns->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  // The start-up notification messages that have come in whole, each with
  // the window that sent it.
  std::vector<std::pair<xcb_window_t, QByteArray>> Mesaje() {
    const xcb_atom_t inceput = Atom("_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t continuare = Atom("_NET_STARTUP_INFO");
    while (xcb_generic_event_t* pEveniment = xcb_poll_for_event(m_pConexiune)) {
      const CRaspunsXcb<xcb_generic_event_t> eveniment(pEveniment, &std::free);
      if ((eveniment->response_type & 0x7f) != XCB_CLIENT_MESSAGE) continue;
      const auto* pMesaj = reinterpret_cast<const xcb_client_message_event_t*>(pEveniment);
      if (pMesaj->format != 8 || (pMesaj->type != inceput && pMesaj->type != continuare)) continue;
      QByteArray& sPartial = m_partiale[pMesaj->window];
      if (pMesaj->type == inceput) sPartial.clear();
      const char* pOcteti = reinterpret_cast<const char*>(pMesaj->data.data8);
      const qsizetype iLungime = qsizetype(strnlen(pOcteti, sizeof(pMesaj->data.data8)));
      sPartial.append(pOcteti, iLungime);
      if (iLungime < qsizetype(sizeof(pMesaj->data.data8))) m_mesaje.emplace_back(pMesaj->window, m_partiale.take(pMesaj->window));
    }
    return m_mesaje;
  }

  QByteArray ProprietateText(xcb_window_t fereastra, const char* sNume) {
    const CRaspunsXcb<xcb_get_property_reply_t> raspuns(
        xcb_get_property_reply(m_pConexiune,
                               xcb_get_property(m_pConexiune, false, fereastra, Atom(sNume), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                               nullptr),
        &std::free);
    if (!raspuns) return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(raspuns.get())),
                      xcb_get_property_value_length(raspuns.get()));
  }

private:
  QProcess m_server;
  QString m_sEcran;
  xcb_connection_t* m_pConexiune = nullptr;
  xcb_window_t m_radacina = XCB_WINDOW_NONE;
  QHash<xcb_window_t, QByteArray> m_partiale;
  std::vector<std::pair<xcb_window_t, QByteArray>> m_mesaje;
};

// Under X11 the running copy answers a launch that a later start hands it:
// its window takes the launch's id, and the launch is declared complete.
TEST(PornireX11, TheRunningCopyEndsTheLaunchOfASecondStart) {
  if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
  ServerX server;
  ASSERT_TRUE(server.Porneste());

  QTemporaryDir dosar;
  CMemorie memorie;
  memorie.Creaza(1, 4);
  for (const char* sNume : {"primul.trvx", "al doilea.trvx"}) {
    QFile fisier(dosar.filePath(sNume));
    ASSERT_TRUE(fisier.open(QIODevice::WriteOnly));
    fisier.write(QByteArray::fromStdString(ScrieDocument(memorie)));
  }
  QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
  mediu.insert("DISPLAY", server.Ecran());
  mediu.insert("QT_QPA_PLATFORM", "xcb");
  mediu.remove("DESKTOP_STARTUP_ID");

  QProcess primul;
  primul.setProcessEnvironment(mediu);
  primul.setProcessChannelMode(QProcess::ForwardedChannels);
  primul.start(TARVONIX_PROGRAM, {dosar.filePath("primul.trvx")});
  QDBusConnectionInterface* pMagistrala = QDBusConnection::sessionBus().interface();
  ASSERT_TRUE(QTest::qWaitFor([&] { return pMagistrala->isServiceRegistered(CInstantaUnica::s_sNume); },
                              g_iAsteptareMs));

  // An id with a space, which the message must quote.
  const QByteArray sId("lansator-x11 42_TIME1234");
  mediu.insert("DESKTOP_STARTUP_ID", sId);
  QProcess alDoilea;
  alDoilea.setProcessEnvironment(mediu);
  alDoilea.setProcessChannelMode(QProcess::ForwardedChannels);
  alDoilea.start(TARVONIX_PROGRAM, {dosar.filePath("al doilea.trvx")});
  ASSERT_TRUE(alDoilea.waitForFinished(g_iAsteptareMs));
  EXPECT_EQ(alDoilea.exitCode(), 0);

  ASSERT_TRUE(QTest::qWaitFor([&] { return !server.Mesaje().empty(); }, g_iAsteptareMs));
  const auto mesaje = server.Mesaje();
  ASSERT_EQ(mesaje.size(), 1u);
  EXPECT_EQ(mesaje[0].second, "remove: ID=\"" + sId + "\"");
  EXPECT_EQ(server.ProprietateText(mesaje[0].first, "_NET_STARTUP_ID"), sId);

  primul.terminate();
  EXPECT_TRUE(primul.waitForFinished(g_iAsteptareMs));
}

}  // namespace
