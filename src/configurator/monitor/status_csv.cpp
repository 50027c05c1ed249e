/*
 * Builds the status table's header and one row per frame: the time, a 0/1 column for each input
 * and output bit, the guard flag, the temperature and the two levels as volts.
 */
#include "configurator/monitor/status_csv.h"

#include "configurator/monitor/panel_record.h"

namespace configurator::monitor {

std::string statusCsvHeader()
{
    std::string header = "time";
    for (int i = 1; i <= PanelRecord::Inputs; ++i)
        header += ",input" + std::to_string(i);
    for (int o = 1; o <= PanelRecord::Outputs; ++o)
        header += ",output" + std::to_string(o);
    return header + ",armed,temperature,input6_volts,input8_volts\r\n";
}

std::string statusCsvRow(const std::string& isoTime, const devlink::StatusFields& f)
{
    std::string row = isoTime;
    auto bit = [&](int value, int n) { row += (value >> n) & 1 ? ",1" : ",0"; };
    for (int i = 0; i < PanelRecord::Inputs; ++i)
        bit(f.inputs, i);
    for (int o = 0; o < PanelRecord::Outputs; ++o)
        bit(f.outputs, o);
    // The trailing comma opens the temperature field, which stays empty when temperatureOf finds
    // no sensor.
    row += f.guard() ? ",1," : ",0,";
    if (const auto t = temperatureOf(f.temperature))
        row += std::to_string(*t);
    row += "," + voltsText(input6Hundredths(f.input6Level)) + "," + voltsText(input8Hundredths(f.input8Level));
    return row + "\r\n";
}

}  // namespace configurator::monitor
