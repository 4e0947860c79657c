// The picture must not depend on the thread that paints it or on the path a
// text takes: pool thread or caller, kept glyphs or fresh drawText.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include "CachedChart.h"
#include "render/compose/PaintThreads.h"
#include "render/compose/Renderer.h"
#include "render/paint/TextPainter.h"
#include "render/text/FontCache.h"
#include "render/text/TextMeasures.h"

namespace {

QImage RenderOnAPoolThread(const rmc::ChartModel& c, QSize size, qreal dpr) {
  QImage out;
  QSemaphore done;
  QThreadPool::globalInstance()->start([&] {
    out = rmc::RenderChart(c, QImage(), size, dpr);
    done.release();
  });
  done.acquire();
  return out;
}

TEST(PaintThread, CallerAndPoolThreadPaintTheSamePixels) {
  rmc::ChartModel c = cachetest::FullChart();
  for (qreal dpr : {1.0, 2.0}) {
    SCOPED_TRACE(dpr);
    const QSize size(c.width, c.height);
    EXPECT_EQ(rmc::RenderChart(c, QImage(), size, dpr), RenderOnAPoolThread(c, size, dpr));
  }
  // Large enough for Qt's parallel fills, which round a few edge pixels one
  // level apart from whole fills: a large picture is painted with them
  // whether the call comes from a pool thread or not.
  // The start angles step the slices' edges across the spans those fills
  // split (at 5 degrees an edge pixel once came out one level apart).
  const QSize large(1400, 1000);
  for (int32_t angle : {0, 5, 35, 90, 155, 270}) {
    SCOPED_TRACE(angle);
    for (auto& region : c.regions) {
      for (auto& series : region.series) series.startAngle = angle;
    }
    const QImage big = rmc::RenderChart(c, QImage(), large, 1.0);
    ASSERT_EQ(big.size(), large);
    EXPECT_EQ(big, RenderOnAPoolThread(c, large, 1.0));
  }
}

TEST(PaintThread, RunsTheWorkOnceOnAPoolThreadOrInlineFromOne) {
  std::atomic<int> calls{0};
  bool onPool = false;
  rmc::RunOnPaintThread([&] {
    ++calls;
    onPool = QThreadPool::globalInstance()->contains(QThread::currentThread());
  });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(onPool);

  // From a pool thread it runs right there and cannot wait for itself.
  QSemaphore done;
  QThread* inner = nullptr;
  QThread* outer = nullptr;
  QThreadPool::globalInstance()->start([&] {
    outer = QThread::currentThread();
    rmc::RunOnPaintThread([&] { inner = QThread::currentThread(); });
    done.release();
  });
  done.acquire();
  EXPECT_EQ(inner, outer);
}

TEST(PaintThread, ACallerKeepsItsThreadAndManyCallersLeaveThePoolAThread) {
  // Two draws of one caller land on one thread, which lives on between them.
  QThread* first = nullptr;
  QThread* second = nullptr;
  rmc::RunOnPaintThread([&] { first = QThread::currentThread(); });
  rmc::RunOnPaintThread([&] { second = QThread::currentThread(); });
  EXPECT_EQ(first, second);
  EXPECT_NE(first, QThread::currentThread());
  EXPECT_GE(rmc::PaintThreadCount(), 1);

  // What the work throws comes out on the caller's thread.
  EXPECT_THROW(rmc::RunOnPaintThread([] { throw std::runtime_error("paint"); }), std::runtime_error);

  // More callers than the pool has threads: every work runs once, the
  // engine holds fewer threads than the pool's maximum, and a task of the
  // host's still finds a thread meanwhile.
  QThreadPool* pool = QThreadPool::globalInstance();
  const int callers = pool->maxThreadCount() + 4;
  std::atomic<int> runs{0};
  std::atomic<int> most{0};
  std::atomic<bool> hostRan{false};
  std::vector<std::thread> threads;
  for (int i = 0; i < callers; ++i) {
    threads.emplace_back([&] {
      for (int k = 0; k < 20; ++k) {
        rmc::RunOnPaintThread([&] {
          ++runs;
          int now = rmc::PaintThreadCount(), seen = most.load();
          while (now > seen && !most.compare_exchange_weak(seen, now)) {
          }
          std::this_thread::sleep_for(std::chrono::microseconds(200));
        });
      }
    });
  }
  QSemaphore hostDone;
  pool->start([&] {
    hostRan = true;
    hostDone.release();
  });
  EXPECT_TRUE(hostDone.tryAcquire(1, 10000));
  for (std::thread& t : threads) t.join();
  EXPECT_TRUE(hostRan);
  EXPECT_EQ(runs, callers * 20);
  EXPECT_LE(most, std::max(1, pool->maxThreadCount() - 1));
}

TEST(TextMeasures, GiveQtsOwnAnswersForEveryFontTextAndWidth) {
  const rmc::CachedFont& small = rmc::FontFor(rmc::FontKey{"Arial", 8, false});
  const rmc::CachedFont& large = rmc::FontFor(rmc::FontKey{"Comic Sans MS", 14, true});
  const QString texts[] = {"Label1", "Qwelt RMChart demo PieChart", QString::fromUtf8("Молоко 37"), ""};
  // Asked twice, so the second answer comes from the memo; the same text in
  // another font or at another width must not get the first one's answer.
  for (int round = 0; round < 2; ++round) {
    for (const rmc::CachedFont* f : {&small, &large}) {
      for (const QString& t : texts) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(rmc::AdvanceOf(*f, t), f->metrics.horizontalAdvance(t));
        for (double width : {0.0, 30.0, 60.5, 400.0}) {
          EXPECT_EQ(rmc::ElidedOf(*f, t, width), f->metrics.elidedText(t, Qt::ElideRight, width));
        }
      }
    }
  }
}

QImage Text(const QFont& font, const QRectF& box, Qt::Alignment align, const QString& text,
            bool kept, qreal dpr) {
  QImage img(int(160 * dpr), int(40 * dpr), QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  p.setFont(font);
  p.setPen(Qt::black);
  if (kept) rmc::DrawTextLine(p, box, align, text);
  else p.drawText(box, int(align) | Qt::TextSingleLine, text);
  return img;
}

TEST(TextLine, DrawsTheSamePixelsAsDrawTextAndClipsWhatOverflows) {
  const QFont& font = rmc::FontFor(rmc::FontKey{"Comic Sans MS", 14, false}).font;
  const QFont& bold = rmc::FontFor(rmc::FontKey{"Arial", 8, true}).font;
  const struct {
    QRectF box;
    Qt::Alignment align;
    QString text;
  } cases[] = {
      {QRectF(4, 3, 150, 30), Qt::AlignCenter, "Qwelt RMChart"},
      {QRectF(4.25, 3.5, 150, 30.5), Qt::AlignCenter, "Qwelt RMChart"},
      {QRectF(10.5, 0.75, 140, 20), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("Молоко 37")},
      {QRectF(0, 10, 150, 20), Qt::AlignRight | Qt::AlignBottom, "52 (38.2%)"},
      {QRectF(20, 5, 40, 12), Qt::AlignCenter, "much too long for its box"},
  };
  for (const QFont* f : {&font, &bold}) {
    for (const auto& c : cases) {
      for (qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(c.text.toStdString() + " at " + std::to_string(dpr));
        // Twice: shaped now, then taken from the kept glyphs.
        EXPECT_EQ(Text(*f, c.box, c.align, c.text, true, dpr),
                  Text(*f, c.box, c.align, c.text, false, dpr));
        EXPECT_EQ(Text(*f, c.box, c.align, c.text, true, dpr),
                  Text(*f, c.box, c.align, c.text, false, dpr));
      }
    }
  }
}

}  // namespace

namespace {

TEST(PictureFormat, AlphaChannelOnlyWhenTheBackgroundLetsThrough) {
  rmc::ChartModel c = cachetest::FullChart();
  const QImage opaque = rmc::RenderChart(c, QImage(), QSize(c.width, c.height));
  EXPECT_FALSE(opaque.hasAlphaChannel());
  c.bgColor = 0x80F0E8E0;  // half transparent
  const QImage seeThrough = rmc::RenderChart(c, QImage(), QSize(c.width, c.height));
  ASSERT_TRUE(seeThrough.hasAlphaChannel());
  // A corner inside the frame shows the translucent background.
  EXPECT_LT(qAlpha(seeThrough.pixel(c.width / 2, c.height - 4)), 255);
}

}  // namespace
