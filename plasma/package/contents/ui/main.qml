/* VaziVazor in the Plasma panel: the count of the first running instance
 * with its state, and a popup that sends the program its own commands. It
 * holds no timer of its own: timers.sh reports the instances over D-Bus
 * when they change, and the count moves on here between two reports. */
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.kde.plasma.plasmoid 2.0
import org.kde.plasma.core 2.0 as PlasmaCore
import org.kde.plasma.components 3.0 as PlasmaComponents3
import org.kde.plasma.extras 2.0 as PlasmaExtras
import "../code/timers.js" as Timers

Item {
    id: root

    readonly property string script: plasmoid.file("", "code/timers.sh")
    property var main: null
    property var others: []
    property string digest: ""
    property double now: Date.now()
    property string failure: ""

    readonly property string state: main ? (main.Alarm ? "ringing" : (main.State || "idle")) : ""
    readonly property string shownText: Timers.text(main, now)
    readonly property string stateName: stateNames[state] || ""
    readonly property var stateNames: ({
        "ringing": i18n("Time is up"),
        "running": i18n("Running"),
        "paused": i18n("Paused"),
        "suspended": i18n("Suspended"),
        "idle": i18n("Idle")
    })
    readonly property var stateIcons: ({
        "ringing": "alarm-symbolic",
        "running": "media-playback-start",
        "paused": "media-playback-pause",
        "suspended": "media-playlist-repeat",
        "idle": "media-playback-stop"
    })
    // Read out by screen readers: the timer's id, its count, its state.
    readonly property string spokenName: main
        ? i18nc("the timer's id, its count, its state", "%1: %2, %3",
                main.TitleID || "VaziVazor", shownText, stateName)
        : i18n("No timer is running")

    Plasmoid.icon: stateIcons[state] || "chronometer"
    Plasmoid.toolTipMainText: "VaziVazor"
    Plasmoid.toolTipSubText: spokenName
    Plasmoid.status: main ? PlasmaCore.Types.ActiveStatus : PlasmaCore.Types.PassiveStatus

    function textOf(timer) {
        return Timers.text(timer, now);
    }

    function command(busName, number, argument) {
        commands.connectSource("gdbus call --session --dest '" + busName
            + "' --object-path /com/mirrowen/VaziVazor --method com.mirrowen.VaziVazor.Command "
            + number + " " + ((argument || 0) >>> 0));
    }

    function mainCommand(number, argument) {
        if (main)
            command(main.busName, number, argument);
    }

    // newData comes while the data engine still delivers it: the handler
    // only keeps the report and lets go of the finished run. Starting the
    // next run inside that delivery left plasmawindowed to crash (in
    // QQmlNotifier::emitNotify) as the following report was read; the next
    // run starts once the delivery has returned.
    PlasmaCore.DataSource {
        id: reports
        engine: "executable"
        connectedSources: ["bash '" + root.script + "'"]
        property string output: ""
        onNewData: {
            output = data["stdout"] || "";
            disconnectSource(sourceName);
            readReport.restart();
        }
    }

    Timer {
        id: readReport
        interval: 0
        onTriggered: {
            var report = Timers.parse(reports.output);
            root.now = Date.now();
            root.main = report.main;
            root.others = report.others;
            root.digest = report.digest;
            reports.connectSource("bash '" + root.script + "' wait " + (report.digest || "none"));
        }
    }

    PlasmaCore.DataSource {
        id: commands
        engine: "executable"
        onNewData: {
            root.failure = data["exit code"] !== 0 ? (data["stderr"] || "").trim() : "";
            disconnectSource(sourceName);
        }
    }

    // One wake-up at each second edge while the count moves, none otherwise.
    Timer {
        id: tick
        running: Timers.moving(root.main) || root.others.some(Timers.moving)
        repeat: false
        interval: Timers.moving(root.main) ? Timers.nextEdge(root.main, root.now) : 1000
        onTriggered: {
            root.now = Date.now();
            restart();
        }
    }

    Plasmoid.compactRepresentation: MouseArea {
        Layout.minimumWidth: row.implicitWidth
        Layout.preferredWidth: row.implicitWidth
        onClicked: plasmoid.expanded = !plasmoid.expanded
        Accessible.name: root.spokenName
        Accessible.role: Accessible.Button

        RowLayout {
            id: row
            anchors.fill: parent
            PlasmaCore.IconItem {
                source: plasmoid.icon
                Layout.preferredWidth: PlasmaCore.Units.iconSizes.small
                Layout.preferredHeight: PlasmaCore.Units.iconSizes.small
            }
            PlasmaComponents3.Label {
                visible: root.main !== null
                text: root.shownText
                color: root.state === "ringing" ? PlasmaCore.Theme.negativeTextColor
                                                 : PlasmaCore.Theme.textColor
                opacity: root.state === "paused" || root.state === "suspended" ? 0.6 : 1
            }
        }
    }

    Plasmoid.fullRepresentation: ColumnLayout {
        Layout.minimumWidth: PlasmaCore.Units.gridUnit * 12
        // Room for every line, so that the popup keeps its size as they come and go.
        Layout.minimumHeight: PlasmaCore.Units.gridUnit * 18

        PlasmaExtras.Heading {
            level: 3
            text: root.main ? root.shownText + "  " + root.stateName : root.spokenName
            Accessible.name: root.spokenName
            Layout.fillWidth: true
        }
        PlasmaComponents3.Button {
            text: root.main && root.main.State === "paused" ? i18n("Resume")
                : (root.main && (root.main.State === "running" || root.main.State === "suspended")
                   ? i18n("Pause") : i18n("Start"))
            visible: root.main !== null
            onClicked: root.mainCommand(Timers.toggleCommand(root.main.State))
            Layout.fillWidth: true
        }
        PlasmaComponents3.Button {
            text: i18n("Stop")
            visible: root.main !== null
            enabled: root.main !== null && root.main.State !== "idle"
            onClicked: root.mainCommand(4)
            Layout.fillWidth: true
        }
        PlasmaComponents3.Button {
            text: i18n("Add a minute")
            visible: root.main !== null
            enabled: root.main !== null && root.main.State !== "idle"
            onClicked: root.mainCommand(10, 60)
            Layout.fillWidth: true
        }
        PlasmaComponents3.Button {
            text: i18n("Take a minute")
            visible: root.main !== null
            enabled: root.main !== null && root.main.State !== "idle"
            onClicked: root.mainCommand(10, -60)
            Layout.fillWidth: true
        }
        PlasmaComponents3.Button {
            text: i18n("Dismiss the alarm")
            visible: root.main !== null
            enabled: root.state === "ringing"
            onClicked: root.mainCommand(9)
            Layout.fillWidth: true
        }
        PlasmaComponents3.Button {
            text: i18n("Show the window")
            visible: root.main !== null
            onClicked: root.mainCommand(12)
            Layout.fillWidth: true
        }
        PlasmaExtras.Heading {
            level: 5
            text: i18n("Other timers")
            visible: root.others.length > 0
        }
        Repeater {
            model: root.others
            delegate: PlasmaComponents3.ToolButton {
                readonly property var timer: modelData
                text: (timer.TitleID || "VaziVazor") + "   " + root.textOf(timer) + "   "
                      + (root.stateNames[timer.Alarm ? "ringing" : timer.State] || "")
                onClicked: root.command(timer.busName, Timers.toggleCommand(timer.State))
                Layout.fillWidth: true
            }
        }
        PlasmaComponents3.Label {
            text: root.failure
            visible: root.failure !== ""
            wrapMode: Text.Wrap
            color: PlasmaCore.Theme.negativeTextColor
            Layout.fillWidth: true
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
