<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>&amp;About Ambrosk...</source>
        <translation>&amp;О программе Ambrosk...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>Состояние...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Please connect %s.</source>
        <translation>Подключите устройство %s.</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Общие</translation>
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
        <translation>Готово к передаче: %s.</translation>
    </message>
    <message>
        <source>Looking for the iPod...</source>
        <translation>Поиск iPod...</translation>
    </message>
    <message>
        <source>No iPod was found.
Please connect your iPod and wait until its drive is mounted.</source>
        <translation>iPod не найден.
Подключите iPod и подождите, пока его диск будет смонтирован.</translation>
    </message>
    <message>
        <source>Zune software is not found.
Please download and install Zune software at first.</source>
        <translation>Программа Zune не найдена.
Сначала загрузите и установите программу Zune.</translation>
    </message>
    <message>
        <source>No selected file to transfer to %s.</source>
        <translation>Не выбраны файлы для передачи: %s.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>No file was transferred.
It may because connection was lost.
You can try to transfer again to see the result.</source>
        <translation>Ни один файл не был передан.
Возможно, соединение было потеряно.
Попробуйте повторить передачу и проверьте результат.</translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
You can transfer the remaining files later.</source>
        <translation>Успешно передано файлов: %1.
%2
Оставшиеся файлы можно передать позже.</translation>
    </message>
    <message>
        <source>All files were transfered successfully.
%1</source>
        <translation>Все файлы успешно переданы.
%1</translation>
    </message>
    <message>
        <source>Please disconnect PSP device and enjoy it.</source>
        <translation>Теперь можно отключить PSP. Приятного использования!</translation>
    </message>
    <message>
        <source>There is't enough free space on %s.
Please delete some files on %s or don't transfer some files.</source>
        <translation>На устройстве %s недостаточно свободного места.
Удалите часть файлов с устройства %s или передавайте меньше файлов.</translation>
    </message>
    <message>
        <source>Please remove your iPod safely before you unplug it.</source>
        <translation>Перед отключением iPod выполните его безопасное извлечение.</translation>
    </message>
    <message>
        <source>Please connect Zune to your PC,and sync with Zune software.</source>
        <translation>Подключите Zune к компьютеру и синхронизируйте его с помощью программы Zune.</translation>
    </message>
    <message>
        <source>Are you sure to delete the files</source>
        <translation>Вы действительно хотите удалить эти файлы?</translation>
    </message>
    <message>
        <source>Transfer finished.</source>
        <translation>Передача завершена.</translation>
    </message>
    <message>
        <source>The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be reached.
Eject it in your file manager before you unplug it.</source>
        <translation>Не удалось безопасно извлечь PSP: диск занят или системная служба дисков (udisks2) недоступна.
Извлеките его в файловом менеджере, прежде чем отключать.</translation>
    </message>
    <message>
        <source>Error when opening</source>
        <translation>Ошибка при открытии устройства</translation>
    </message>
    <message>
        <source>File type (%1) is not supported by %2.</source>
        <translation>Тип файла (%1) не поддерживается устройством %2.</translation>
    </message>
    <message>
        <source>Error when opening file %1 on %2.</source>
        <translation>Ошибка при открытии файла %1 на устройстве %2.</translation>
    </message>
    <message>
        <source>Connection to %1 was lost.</source>
        <translation>Соединение с устройством %1 потеряно.</translation>
    </message>
    <message>
        <source>Transfer was cancelled.</source>
        <translation>Передача отменена.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>File error.</source>
        <translation>Ошибка файла.</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>Ошибка файла: %1</translation>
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
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>ОК</translation>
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
        <translation>ОК</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Orvex Software. All rights reserved.</source>
        <translation>Ambrosk разрабатывается и издаётся компанией Orvex Software. Все права защищены.</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Tamsel Media. All rights reserved.</source>
        <translation>Ambrosk разрабатывается и издаётся компанией Tamsel Media. Все права защищены.</translation>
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
        <translation>Передать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Queue the selected files</source>
        <translation>Поставить выбранные файлы в очередь</translation>
    </message>
    <message>
        <source>Take the selected files off the queue</source>
        <translation>Убрать выбранные файлы из очереди</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Send the queued files to their devices</source>
        <translation>Отправить файлы из очереди на их устройства</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Остановить передачу</translation>
    </message>
    <message>
        <source>Files to send</source>
        <translation>Файлы для отправки</translation>
    </message>
    <message>
        <source>Queued files and files on the device</source>
        <translation>Файлы в очереди и файлы на устройстве</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Целевые устройства</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Ход передачи</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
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
        <translation>Передать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Files added from %1: %2</source>
        <translation>Файлы, добавленные из %1: %2</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Не добавлено: %1</translation>
    </message>
    <message>
        <source>Not sent (cancelled)</source>
        <translation>Не отправлено (отменено)</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Не отправлено</translation>
    </message>
    <message>
        <source>Skipped: a file of this name is already on the device.</source>
        <translation>Пропущено: на устройстве уже есть файл с таким именем.</translation>
    </message>
    <message>
        <source>Transfer stopped.</source>
        <translation>Передача остановлена.</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Не в очереди</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>На устройстве</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is at:
%1</source>
        <translation>Не удалось открыть веб-браузер. Адрес страницы:
%1</translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Передача завершена</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Успешно переданные файлы</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Непереданные файлы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>CDoneDlg</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Передача завершена</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Успешно переданные файлы</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Непереданные файлы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Целевые устройства</translation>
    </message>
    <message>
        <source>No file was transferred: files of these names are already on the device.</source>
        <translation>Ни один файл не передан: на устройстве уже есть файлы с такими именами.</translation>
    </message>
</context>
<context>
    <name>PspDlgClass</name>
    <message>
        <source>Transfer Size</source>
        <translation>Объём передачи</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Свободное место</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Занятое место</translation>
    </message>
    <message>
        <source>PSP drive</source>
        <translation>Диск PSP</translation>
    </message>
</context>
<context>
    <name>CPspDlg</name>
    <message>
        <source>Transfer Size</source>
        <translation>Объём передачи</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Свободное место</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Занятое место</translation>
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
        <translation>Не удаётся прочитать базу данных iPod.
На iPod ничего не передаётся, а его база данных остаётся без изменений.</translation>
    </message>
    <message>
        <source>The iPod cannot be used without libgpod.
Please install the package libgpod4.</source>
        <translation>Без libgpod использовать iPod невозможно.
Установите пакет libgpod4.</translation>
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
        <translation>Запускать программу Zune по завершении передачи</translation>
    </message>
    <message>
        <source>Files go to the Zune software's library.</source>
        <translation>Файлы добавляются в библиотеку программы Zune.</translation>
    </message>
</context>
<context>
    <name>CZuneDlg</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Запускать программу Zune по завершении передачи</translation>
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
        <translation>Файлы на этом компьютере.</translation>
    </message>
    <message>
        <source>A local folder takes no transfer. Start Ambrill from a task to transfer files to a device.</source>
        <translation>В локальную папку ничего не передаётся. Чтобы передать файлы на устройство, запустите Ambrill из задания.</translation>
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
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Страницы настроек</translation>
    </message>
</context>
<context>
    <name>GeneralSettingDlgClass</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Если при передаче найден файл с таким же именем</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingDlg</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Если при передаче найден файл с таким же именем</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
</context>
<context>
    <name>SettingItunesDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>По завершении передачи</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Оставить iPod подключённым</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Безопасно извлечь iPod</translation>
    </message>
</context>
<context>
    <name>CSettingItunesDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>По завершении передачи</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Оставить iPod подключённым</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Безопасно извлечь iPod</translation>
    </message>
</context>
<context>
    <name>SettingUsbDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>По завершении передачи</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Безопасно извлечь USB-устройство</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Оставить USB-устройство подключённым</translation>
    </message>
</context>
<context>
    <name>CSettingUsbDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>По завершении передачи</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Безопасно извлечь USB-устройство</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Оставить USB-устройство подключённым</translation>
    </message>
</context>
<context>
    <name>SettingZuneDlgClass</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Добавление файлов в библиотеку Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Не копировать (добавить выходную папку Tamsel в отслеживаемые папки Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Копировать файлы в существующую отслеживаемую папку Zune</translation>
    </message>
</context>
<context>
    <name>CSettingZuneDlg</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Добавление файлов в библиотеку Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Не копировать (добавить выходную папку Tamsel в отслеживаемые папки Zune)</translation>
    </message>
    <message>
        <source>Don't copy (Add Orvex output folder to ZUNE monitor folder)</source>
        <translation>Не копировать (добавить выходную папку Orvex в отслеживаемые папки Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Копировать файлы в существующую отслеживаемую папку Zune</translation>
    </message>
    <message>
        <source>Please Download and Install Zune Software.</source>
        <translation>Загрузите и установите программу Zune.</translation>
    </message>
</context>
<context>
    <name>SettingActiveSyncDlgClass</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Портативные плееры (MTP): файлы передаются в папку видео плеера.</translation>
    </message>
</context>
<context>
    <name>CSettingActiveSyncDlg</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Портативные плееры (MTP): файлы передаются в папку видео плеера.</translation>
    </message>
</context>
<context>
    <name>CkovMoveItApp</name>
    <message>
        <source>Another transfer (process %1) is working on the queued files. Start Ambrosk again when it has finished.</source>
        <translation>Другая передача (процесс %1) работает с файлами в очереди. Запустите Ambrosk снова, когда она завершится.</translation>
    </message>
</context>
<context>
    <name>CChooseProfileDlg</name>
    <message>
        <source>Send these files to which device?</source>
        <translation>На какое устройство отправить эти файлы?</translation>
    </message>
    <message>
        <source>%1 (ready)</source>
        <translation>%1 (готово)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (не подключено)</translation>
    </message>
    <message>
        <source>%1 (profile cannot be read)</source>
        <translation>%1 (профиль не читается)</translation>
    </message>
</context>
</TS>
