/*
 * Holds the life log in memory and converts it to and from its XML file. Save writes the text made
 * by BuildFileText, and Open passes the file's contents to OpenText, which checks the whole text
 * before it adds a line. Writer and reader must agree on the root name, the single recordlist and
 * the attributes t (style) and s (text).
 */
#include "core/RecordManager.h"

#include "core/GameDataManager.h"
#include "core/LgManager.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Xml.h"

void RecordManager::AddRecord(std::string_view text, int style) {
    // The check comes before the append: 500 lines grow to 501, and the next call cuts them to 451
    // and ends at 452. Dropping a block spares moving the whole list for each new line.
    if (static_cast<int>(recordStrList.size()) > MaxCount)
        recordStrList.erase(recordStrList.begin(), recordStrList.begin() + DropCount);
    recordStrList.emplace_back(std::string(text), style);
}

void RecordManager::AddTimeReport(int age) {
    AddRecord(eng::Format("♢  {0}", eng::Format(LgManager::GetLgById(50), age)), 1);
}

std::string RecordManager::BuildFileText() const {
    // Opens the root element that the return statement closes. OpenText checks its name but not
    // its attributes.
    std::string head = eng::Format("<tavilo 官方QQ群=\"{0}\" 郑重声明=\"为了避免文件失效，请勿随意修改\">",
                                   eng::XmlEscape(GameDataManager::GetQQString()));
    std::string lines;
    for (const ShowTextInfo& info : recordStrList) {
        // Standard escapes keep every character of the line, line breaks included.
        lines += "\n<r t=\"" + eng::ToText(info.style) + "\" s=\"" + eng::XmlEscape(info.showtext) + "\"/>";
    }
    return head + "\n" + "<recordlist>" + lines + "\n" + "</recordlist>" + "\n" + "<tail/>" + "</tavilo>";
}

bool RecordManager::Save() {
    eng::Stopwatch sw;
    std::string text = BuildFileText();
    // The time covers building the text, not writing the file.
    eng::Log::Info(eng::Format("保存记录时间: {0} ms ; count = {1}", sw.ElapsedMilliseconds(), RecordSize()));
    if (!eng::Files::WriteTextAtomic(GameDataManager::GetResportPath(), text)) {
        eng::Log::Error("life log: the file could not be written");
        return false;
    }
    return true;
}

int RecordManager::Open() {
    std::string path = GameDataManager::GetResportPath();
    if (!eng::Files::Exists(path)) return -1;
    std::string text;
    if (!eng::Files::ReadText(path, text)) {
        eng::Log::Error("life log: the file could not be read");
        return -2;
    }
    return OpenText(text);
}

int RecordManager::OpenText(std::string_view text) {
    eng::XmlDoc doc;
    // Attribute values are taken as written: line breaks stay line breaks.
    unsigned opts = pugi::parse_default & ~pugi::parse_wconv_attribute;
    pugi::xml_parse_result res = doc.load_buffer(text.data(), text.size(), opts, pugi::encoding_utf8);
    if (!res) {
        eng::Log::Error(std::string("life log: not readable XML: ") + res.description());
        return -2;
    }
    // Without a root this is an empty node whose name is "", so the next check refuses it too.
    eng::XmlNode root = doc.document_element();
    if (std::string_view(root.name()) != "tavilo") {
        eng::Log::Error("life log: no tavilo root");
        return -2;
    }
    eng::XmlNode list = root.child("recordlist");
    if (!list) {
        eng::Log::Error("life log: no recordlist");
        return -2;
    }
    // The log is written as one list: a second one is not the game's.
    if (list.next_sibling("recordlist")) {
        eng::Log::Error("life log: a second recordlist");
        return -2;
    }
    // Lines are gathered here first, so a bad one halfway through leaves recordStrList unchanged.
    std::vector<ShowTextInfo> read;
    for (eng::XmlNode n = list.first_child(); n; n = n.next_sibling()) {
        // The line breaks between entries do not trip this, because the default parse options drop
        // text made up of white space, and comments as well. Other loose text refuses the file.
        if (n.type() != pugi::node_element) {
            eng::Log::Error("life log: a line that is not an element");
            return -2;
        }
        int32_t style = 0;
        eng::XmlAttr t = n.attribute("t");
        if (!t || !eng::ParseInt32(t.value(), style)) {
            eng::Log::Error("life log: a line without a readable style");
            return -2;
        }
        // A missing s reads as empty text and is accepted, unlike a missing t.
        read.emplace_back(n.attribute("s").value(), style);
    }
    // Appends without applying MaxCount, and opening the same file twice doubles its lines unless
    // Reset is called in between.
    recordStrList.insert(recordStrList.end(), std::make_move_iterator(read.begin()),
                         std::make_move_iterator(read.end()));
    return 0;
}
