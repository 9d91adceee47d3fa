// Reads a vCard file with KContacts, the KDE address book's parser, and prints its rate
// in MB/s of processor time and the number of cards it read: the best of several passes
// over the file held in memory, each making every card an addressee. The vCard reader's
// benchmark runs it on its own files, on the same core, for the ratio.
#include <KContacts/VCardConverter>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kcontacts_read_cards FILE\n");
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "kcontacts_read_cards: cannot open %s\n", argv[1]);
    return 1;
  }
  const QByteArray data = file.readAll();
  using Clock = std::chrono::steady_clock;
  KContacts::VCardConverter converter;
  double best = 0;
  int cards = 0;
  const Clock::time_point begin = Clock::now();
  for (int pass = 0; pass < 3 || (pass < 20 && Clock::now() - begin < std::chrono::seconds(3));
       ++pass) {
    const std::clock_t start = std::clock();
    const KContacts::Addressee::List list = converter.parseVCards(data);
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    cards = list.size();
    best = std::max(best, data.size() / 1e6 / seconds);
  }
  std::printf("%f %d\n", best, cards);
  return 0;
}
