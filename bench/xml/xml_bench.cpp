// Speed of the XML library on the engine's hourly work file: 8760 Item
// elements of 43 attributes each, built, written, parsed and read back.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

#include "common/xml/xml.h"

namespace {

const char* const kNames[43] = {
    "Hora",      "TSE",      "WE",       "THE",      "FIE",      "TCIE",     "IDIRECTA", "IDIFUSA",
    "RADH",      "AZIMUTS",  "CENITS",   "MLIGEROS", "MLIGEROSE", "MLIGEROE", "MLIGERON", "MLIGEROO",
    "MLIGEROSO", "CLIGEROH", "CLIGEROS", "CLIGEROSE", "CLIGEROE", "CLIGERON", "CLIGEROO", "CLIGEROSO",
    "CLIGEROSS", "SUELOEXT", "COND",     "IRADS",    "IRADSE",   "IRADE",    "IRADN",    "IRADO",
    "IRADSO",    "IRADH",    "TCR",      "TRR",      "NRR",      "QOCUPShT", "QILUhT",   "QEQhT",
    "QOCUPSh",   "QILUh",    "QEQh"};

// A fixed-point text with `decimals` decimals from a value in hundred-thousandths.
std::string Fixed(long v, int decimals) {
  char buf[32];
  char* p = buf;
  if (v < 0) {
    *p++ = '-';
    v = -v;
  }
  long scale = 1;
  for (int i = 0; i < 5 - decimals; ++i) scale *= 10;
  v /= scale;
  long unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  p = std::to_chars(p, buf + sizeof(buf), v / unit).ptr;
  if (decimals > 0) {
    *p++ = '.';
    char frac[16];
    char* f = std::to_chars(frac, frac + sizeof(frac), v % unit).ptr;
    for (long k = static_cast<long>(f - frac); k < decimals; ++k) *p++ = '0';
    for (char* q = frac; q < f; ++q) *p++ = *q;
  }
  return std::string(buf, p);
}

// The values of the work file, hour by hour, as the engine writes them.
const std::vector<std::vector<std::string>>& Values() {
  static const std::vector<std::vector<std::string>> values = [] {
    std::vector<std::vector<std::string>> rows(8760);
    unsigned seed = 12345;
    for (int h = 0; h < 8760; ++h) {
      rows[h].push_back(Fixed(static_cast<long>(h + 1) * 100000, 0));
      for (int k = 1; k < 43; ++k) {
        seed = seed * 1103515245u + 12345u;
        const long v = static_cast<long>((seed >> 8) % 90000000) - 20000000;  // -200.00000 .. 700.00000
        rows[h].push_back(Fixed(k == 2 ? v / 10000 : v, k == 2 ? 5 : 2));
      }
    }
    return rows;
  }();
  return values;
}

XMLNode BuildWorkFile() {
  XMLNode doc = XMLNode::createXMLTopNode("xml version=\"1.0\" encoding=\"UTF-8\"", 1);
  XMLNode root = doc.addChild("DatosVORDA6.1");
  for (const auto& row : Values()) {
    XMLNode item = root.addChild("Item");
    for (int k = 0; k < 43; ++k) item.addAttribute(kNames[k], row[k].c_str());
  }
  return doc;
}

const std::string& WorkFileText() {
  static const std::string text = BuildWorkFile().createXMLStdString(1);
  return text;
}

void BM_BuildWorkFile(benchmark::State& state) {
  Values();  // the numbers are made once, outside the timing
  for (auto _ : state) {
    XMLNode doc = BuildWorkFile();
    benchmark::DoNotOptimize(doc.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(WorkFileText().size()));
}

void BM_WriteWorkFileText(benchmark::State& state) {
  XMLNode doc = BuildWorkFile();
  size_t size = 0;
  for (auto _ : state) {
    const std::string text = doc.createXMLStdString(1);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
  state.counters["bytes"] = static_cast<double>(size);
}

void BM_WriteWorkFileToDisk(benchmark::State& state) {
  XMLNode doc = BuildWorkFile();
  const auto path = std::filesystem::temp_directory_path() / ("pv_xml_bench_write_" + std::to_string(::getpid()) + ".xml");
  for (auto _ : state) {
    if (doc.writeToFile(path) != eXMLErrorNone) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(WorkFileText().size()));
  std::filesystem::remove(path);
}

void BM_ParseWorkFileText(benchmark::State& state) {
  const std::string& text = WorkFileText();
  for (auto _ : state) {
    XMLResults r;
    XMLNode root = XMLNode::parseString(text.c_str(), "DatosVORDA6.1", &r);
    if (r.error != eXMLErrorNone || root.nChildNode() != 8760) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_ParseWorkFileFromDisk(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / ("pv_xml_bench_Prueba_" + std::to_string(::getpid()) + ".xml");
  if (BuildWorkFile().writeToFile(path) != eXMLErrorNone) state.SkipWithError("write failed");
  for (auto _ : state) {
    XMLResults r;
    XMLNode root = XMLNode::openFileHelper(path, "DatosVORDA6.1", &r);
    if (r.error != eXMLErrorNone || root.nChildNode() != 8760) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(path)));
  std::filesystem::remove(path);
}

// What the engine does with version 2 of the file: 20 series read by name.
void BM_ReadSeriesByName(benchmark::State& state) {
  XMLNode root = XMLNode::parseString(WorkFileText().c_str(), "DatosVORDA6.1");
  static const char* const kRead[] = {"TSE",      "WE",       "THE",       "IDIRECTA", "IDIFUSA",
                                      "MLIGEROS", "MLIGEROSE", "MLIGEROE", "MLIGERON", "MLIGEROO",
                                      "MLIGEROSO", "CLIGEROH", "CLIGEROS", "SUELOEXT", "COND",
                                      "QOCUPSh",  "QILUh",    "QEQh",      "CLIGEROSS", "CLIGEROSO"};
  for (auto _ : state) {
    size_t total = 0;
    for (int h = 0; h < 8760; ++h) {
      XMLNode item = root.getChildNode(h);
      for (const char* name : kRead) {
        const char* v = item.getAttribute(name);
        total += v ? static_cast<unsigned char>(v[0]) : 0;
      }
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 8760 * 20);
}

BENCHMARK(BM_BuildWorkFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteWorkFileText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteWorkFileToDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseWorkFileText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseWorkFileFromDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSeriesByName)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
