<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>&amp;About Ambrosk...</source>
        <translation>Ü&amp;ber Ambrosk...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>Status...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Please connect %s.</source>
        <translation>Bitte schließen Sie %s an.</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>PSP</source>
        <translation>PSP</translation>
    </message>
    <message>
        <source>iPod</source>
        <translation>iPod</translation>
    </message>
    <message>
        <source>Zune</source>
        <translation>Zune</translation>
    </message>
    <message>
        <source>Windows Mobile</source>
        <translation>Windows Mobile</translation>
    </message>
    <message>
        <source>BlackBerry</source>
        <translation>BlackBerry</translation>
    </message>
    <message>
        <source>Nokia</source>
        <translation>Nokia</translation>
    </message>
    <message>
        <source>Ready to transfer to %s.</source>
        <translation>Bereit zur Übertragung auf %s.</translation>
    </message>
    <message>
        <source>Looking for the iPod...</source>
        <translation>iPod wird gesucht...</translation>
    </message>
    <message>
        <source>No iPod was found.
Please connect your iPod and wait until its drive is mounted.</source>
        <translation>Es wurde kein iPod gefunden.
Bitte schließen Sie Ihren iPod an und warten Sie, bis sein Laufwerk eingehängt ist.</translation>
    </message>
    <message>
        <source>Zune software is not found.
Please download and install Zune software at first.</source>
        <translation>Die Zune-Software wurde nicht gefunden.
Bitte laden Sie zuerst die Zune-Software herunter und installieren Sie sie.</translation>
    </message>
    <message>
        <source>No selected file to transfer to %s.</source>
        <translation>Es sind keine Dateien zur Übertragung auf %s ausgewählt.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No file was transferred.
It may because connection was lost.
You can try to transfer again to see the result.</source>
        <translation>Es wurde keine Datei übertragen.
Möglicherweise wurde die Verbindung unterbrochen.
Sie können die Übertragung wiederholen und das Ergebnis prüfen.</translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
You can transfer the remaining files later.</source>
        <translation>Erfolgreich übertragene Dateien: %1.
%2
Die übrigen Dateien können Sie später übertragen.</translation>
    </message>
    <message>
        <source>All files were transfered successfully.
%1</source>
        <translation>Alle Dateien wurden erfolgreich übertragen.
%1</translation>
    </message>
    <message>
        <source>Please disconnect PSP device and enjoy it.</source>
        <translation>Sie können die PSP jetzt trennen. Viel Spaß!</translation>
    </message>
    <message>
        <source>There is't enough free space on %s.
Please delete some files on %s or don't transfer some files.</source>
        <translation>Auf %s ist nicht genügend freier Speicherplatz vorhanden.
Bitte löschen Sie einige Dateien auf %s oder übertragen Sie weniger Dateien.</translation>
    </message>
    <message>
        <source>Please remove your iPod safely before you unplug it.</source>
        <translation>Bitte entfernen Sie Ihren iPod sicher, bevor Sie ihn abziehen.</translation>
    </message>
    <message>
        <source>Please connect Zune to your PC,and sync with Zune software.</source>
        <translation>Bitte schließen Sie Ihren Zune an den PC an und synchronisieren Sie ihn mit der Zune-Software.</translation>
    </message>
    <message>
        <source>Are you sure to delete the files</source>
        <translation>Möchten Sie diese Dateien wirklich löschen?</translation>
    </message>
    <message>
        <source>Transfer finished.</source>
        <translation>Übertragung abgeschlossen.</translation>
    </message>
    <message>
        <source>The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be reached.
Eject it in your file manager before you unplug it.</source>
        <translation>Die PSP konnte nicht sicher entfernt werden: Das Laufwerk ist belegt oder der Datenträgerdienst des Systems (udisks2) ist nicht erreichbar.
Werfen Sie sie im Dateimanager aus, bevor Sie sie abziehen.</translation>
    </message>
    <message>
        <source>Error when opening</source>
        <translation>Fehler beim Öffnen von</translation>
    </message>
    <message>
        <source>File type (%1) is not supported by %2.</source>
        <translation>Der Dateityp (%1) wird von %2 nicht unterstützt.</translation>
    </message>
    <message>
        <source>Error when opening file %1 on %2.</source>
        <translation>Fehler beim Öffnen der Datei %1 auf %2.</translation>
    </message>
    <message>
        <source>Connection to %1 was lost.</source>
        <translation>Die Verbindung zu %1 wurde unterbrochen.</translation>
    </message>
    <message>
        <source>Transfer was cancelled.</source>
        <translation>Die Übertragung wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>File error.</source>
        <translation>Dateifehler.</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>Dateifehler: %1</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>kovMainWidgetClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AboutDlgClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Orvex Software. All rights reserved.</source>
        <translation>Ambrosk wird von Orvex Software entwickelt und herausgegeben. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Tamsel Media. All rights reserved.</source>
        <translation>Ambrosk wird von Tamsel Media entwickelt und herausgegeben. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>kovMoveItDlgClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Queue the selected files</source>
        <translation>Ausgewählte Dateien in die Warteschlange stellen</translation>
    </message>
    <message>
        <source>Take the selected files off the queue</source>
        <translation>Ausgewählte Dateien aus der Warteschlange nehmen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Send the queued files to their devices</source>
        <translation>Dateien der Warteschlange an ihre Geräte senden</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Übertragung anhalten</translation>
    </message>
    <message>
        <source>Files to send</source>
        <translation>Zu sendende Dateien</translation>
    </message>
    <message>
        <source>Queued files and files on the device</source>
        <translation>Dateien in der Warteschlange und Dateien auf dem Gerät</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Zielgeräte</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Übertragungsfortschritt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>CkovMoveItDlg</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Files added from %1: %2</source>
        <translation>Aus %1 hinzugefügte Dateien: %2</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Nicht hinzugefügt: %1</translation>
    </message>
    <message>
        <source>Not sent (cancelled)</source>
        <translation>Nicht gesendet (abgebrochen)</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Nicht gesendet</translation>
    </message>
    <message>
        <source>Skipped: a file of this name is already on the device.</source>
        <translation>Übersprungen: Auf dem Gerät ist bereits eine Datei mit diesem Namen.</translation>
    </message>
    <message>
        <source>Transfer stopped.</source>
        <translation>Übertragung angehalten.</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Nicht in der Warteschlange</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In der Warteschlange</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Auf dem Gerät</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is at:
%1</source>
        <translation>Es konnte kein Webbrowser geöffnet werden. Die Seite finden Sie unter:
%1</translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Übertragung abgeschlossen</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Erfolgreich übertragene Dateien</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Nicht übertragene Dateien</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CDoneDlg</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Übertragung abgeschlossen</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Erfolgreich übertragene Dateien</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Nicht übertragene Dateien</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Zielgeräte</translation>
    </message>
    <message>
        <source>No file was transferred: files of these names are already on the device.</source>
        <translation>Es wurde keine Datei übertragen: Auf dem Gerät sind bereits Dateien mit diesen Namen.</translation>
    </message>
</context>
<context>
    <name>PspDlgClass</name>
    <message>
        <source>Transfer Size</source>
        <translation>Übertragungsgröße</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Freier Speicher</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Belegter Speicher</translation>
    </message>
    <message>
        <source>PSP drive</source>
        <translation>PSP-Laufwerk</translation>
    </message>
</context>
<context>
    <name>CPspDlg</name>
    <message>
        <source>Transfer Size</source>
        <translation>Übertragungsgröße</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Freier Speicher</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Belegter Speicher</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
</context>
<context>
    <name>CIpodDlg</name>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
    <message>
        <source>The iPod's database cannot be read.
Nothing is sent to the iPod, and its database is left as it is.</source>
        <translation>Die Datenbank des iPods kann nicht gelesen werden.
Es wird nichts an den iPod gesendet, und seine Datenbank bleibt unverändert.</translation>
    </message>
    <message>
        <source>The iPod cannot be used without libgpod.
Please install the package libgpod4.</source>
        <translation>Ohne libgpod kann der iPod nicht verwendet werden.
Bitte installieren Sie das Paket libgpod4.</translation>
    </message>
</context>
<context>
    <name>IpodDlgClass</name>
    <message>
        <source>iPod:</source>
        <translation>iPod:</translation>
    </message>
</context>
<context>
    <name>ZuneDlgClass</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Zune-Software nach Abschluss der Übertragung starten</translation>
    </message>
    <message>
        <source>Files go to the Zune software's library.</source>
        <translation>Die Dateien werden der Bibliothek der Zune-Software hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>CZuneDlg</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Zune-Software nach Abschluss der Übertragung starten</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>LocalDlgClass</name>
    <message>
        <source>Files on this computer.</source>
        <translation>Dateien auf diesem Computer.</translation>
    </message>
    <message>
        <source>A local folder takes no transfer. Start Ambrill from a task to transfer files to a device.</source>
        <translation>In einen lokalen Ordner wird nichts übertragen. Starten Sie Ambrill über einen Auftrag, um Dateien auf ein Gerät zu übertragen.</translation>
    </message>
</context>
<context>
    <name>CommonSettingClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CCommonSetting</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Einstellungsseiten</translation>
    </message>
</context>
<context>
    <name>GeneralSettingDlgClass</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Wenn beim Übertragen bereits eine Datei mit gleichem Namen vorhanden ist</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingDlg</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Wenn beim Übertragen bereits eine Datei mit gleichem Namen vorhanden ist</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>SettingItunesDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Nach Abschluss der Übertragung</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>iPod verbunden lassen</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>iPod sicher entfernen</translation>
    </message>
</context>
<context>
    <name>CSettingItunesDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Nach Abschluss der Übertragung</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>iPod verbunden lassen</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>iPod sicher entfernen</translation>
    </message>
</context>
<context>
    <name>SettingUsbDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>Nach Abschluss der Übertragung</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>USB-Gerät sicher entfernen</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>USB-Gerät angeschlossen lassen</translation>
    </message>
</context>
<context>
    <name>CSettingUsbDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>Nach Abschluss der Übertragung</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>USB-Gerät sicher entfernen</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>USB-Gerät angeschlossen lassen</translation>
    </message>
</context>
<context>
    <name>SettingZuneDlgClass</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Dateien zur Zune-Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Nicht kopieren (Tamsel-Ausgabeordner zu den überwachten Zune-Ordnern hinzufügen)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Dateien in einen vorhandenen überwachten Zune-Ordner kopieren</translation>
    </message>
</context>
<context>
    <name>CSettingZuneDlg</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Dateien zur Zune-Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Nicht kopieren (Tamsel-Ausgabeordner zu den überwachten Zune-Ordnern hinzufügen)</translation>
    </message>
    <message>
        <source>Don't copy (Add Orvex output folder to ZUNE monitor folder)</source>
        <translation>Nicht kopieren (Orvex-Ausgabeordner zu den überwachten Zune-Ordnern hinzufügen)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Dateien in einen vorhandenen überwachten Zune-Ordner kopieren</translation>
    </message>
    <message>
        <source>Please Download and Install Zune Software.</source>
        <translation>Bitte laden Sie die Zune-Software herunter und installieren Sie sie.</translation>
    </message>
</context>
<context>
    <name>SettingActiveSyncDlgClass</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Tragbare Player (MTP): Dateien werden in den Videoordner des Players übertragen.</translation>
    </message>
</context>
<context>
    <name>CSettingActiveSyncDlg</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Tragbare Player (MTP): Dateien werden in den Videoordner des Players übertragen.</translation>
    </message>
</context>
<context>
    <name>CkovMoveItApp</name>
    <message>
        <source>Another transfer (process %1) is working on the queued files. Start Ambrosk again when it has finished.</source>
        <translation>Eine andere Übertragung (Prozess %1) bearbeitet die Dateien in der Warteschlange. Starten Sie Ambrosk erneut, wenn sie beendet ist.</translation>
    </message>
</context>
<context>
    <name>CChooseProfileDlg</name>
    <message>
        <source>Send these files to which device?</source>
        <translation>An welches Gerät sollen diese Dateien gesendet werden?</translation>
    </message>
    <message>
        <source>%1 (ready)</source>
        <translation>%1 (bereit)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (nicht verbunden)</translation>
    </message>
    <message>
        <source>%1 (profile cannot be read)</source>
        <translation>%1 (Profil nicht lesbar)</translation>
    </message>
</context>
</TS>
