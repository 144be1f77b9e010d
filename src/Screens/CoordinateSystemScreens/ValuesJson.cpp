/*
 * Puts wide strings as UTF-8 into a boost property tree and prints it as JSON.
 */
#include "Screens/CoordinateSystemScreens/ValuesJson.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <sstream>

#include "Utils/Text/TextConversion.h"

namespace CoordSystemScreens {

std::string MakeValuesJson(const std::vector<std::wstring>& values) {
  boost::property_tree::ptree list;
  for (const std::wstring& value : values) {
    boost::property_tree::ptree item;
    item.put_value(Util::WideToUtf8(value));
    // Boost writes children with empty keys as an array; a key here would make an object.
    list.push_back({"", item});
  }
  boost::property_tree::ptree root;
  root.add_child("Values", list);
  std::ostringstream out;
  boost::property_tree::write_json(out, root, true);
  return out.str();
}

}  // namespace CoordSystemScreens
